// The main window's tray icons on a scripted machine: which icons are there,
// their tips, when they are drawn again, and that exit takes them away.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "monitor/tray_pictures.h"
#include "tests/main_window/fixture.h"

namespace {

using Op = ui::headless::TrayCall::Op;

class Form5TrayTest : public Form5Fixture {
 protected:
  Form5TrayTest() {
    ShipEnglish();
    SetMemoryMB(8192, 3000);
  }
  std::string TipOf(const std::string& icon) {
    const auto it = backend.TrayArea().find(icon);
    return it == backend.TrayArea().end() ? "(not there)" : it->second.tip;
  }
  long Calls(const std::string& icon, Op op) {
    return std::count_if(backend.TrayCalls().begin(), backend.TrayCalls().end(),
                         [&](const ui::headless::TrayCall& c) { return c.icon == icon && c.op == op; });
  }
};

TEST_F(Form5TrayTest, AFreshUserGetsAllThreeIconsWithLiveTipsAndExitRemovesThem) {
  app::Form5& f = Start();
  EXPECT_EQ(TipOf("Picture521"), " Quillon Manager ");
  EXPECT_EQ(backend.TrayArea().at("Picture521").picture.Width(), 0) << "the program's own icon";
  Tick(30);
  EXPECT_EQ(TipOf("myoP"), " CPU Usage :30% ");
  EXPECT_EQ(TipOf("myoP2"), " Free Memory :3000 MB ");
  EXPECT_EQ(backend.TrayArea().at("myoP2").picture.Width(), 16);

  backend.Choose(f.exit_menu);
  EXPECT_TRUE(backend.TrayArea().empty());
}

TEST_F(Form5TrayTest, TheCheckBoxesAddAndDeleteTheLiveIconsAtOnce) {
  app::Form5& f = Start();
  backend.Click(f.Options.Check1[0]);
  EXPECT_EQ(TipOf("myoP"), "(not there)");
  backend.Click(f.Options.Label27[0]);  // the label toggles its box
  EXPECT_EQ(TipOf("myoP"), " CPU Usage ") << "the language text without its separator until the next tick";
  Tick(30);
  EXPECT_EQ(TipOf("myoP"), " CPU Usage :30% ");
}

TEST_F(Form5TrayTest, AnIconIsHandedToTheAreaOnlyWhenItsPictureOrTipChanged) {
  // Free memory 1536 MB and 1540 MB both read "1.5" in the icon: the same
  // picture under another tip.
  struct Case {
    int cpu;
    std::uint64_t freeMB;
    long cpuModifies;
    long ramModifies;
  };
  const Case cases[] = {
      {20, 1536, 0, 0},  // nothing changed
      {20, 1540, 0, 1},  // the memory tip changed, its picture did not
      {60, 1540, 1, 0},  // a new CPU figure
      {60, 900, 0, 1},   // a new memory figure
  };
  Start();
  SetMemoryMB(8192, 1536);
  Tick(20);
  for (const Case& c : cases) {
    SetMemoryMB(8192, c.freeMB);
    backend.ClearTrayCalls();
    Tick(c.cpu);
    EXPECT_EQ(Calls("myoP", Op::Modify), c.cpuModifies) << c.cpu << "% " << c.freeMB << " MB";
    EXPECT_EQ(Calls("myoP2", Op::Modify), c.ramModifies) << c.cpu << "% " << c.freeMB << " MB";
  }
}

TEST_F(Form5TrayTest, GraphIconsAreDrawnEveryTickAndWithoutAMemorySizeOnlyTheCpuOne) {
  app::Form5& f = Start();
  backend.Click(f.Options.Check1[2]);
  backend.ClearTrayCalls();
  // Figures that move, so every graph differs from the one before.
  SetMemoryMB(8192, 2000);
  Tick(10);
  SetMemoryMB(8192, 1000);
  Tick(90);
  EXPECT_EQ(Calls("myoP", Op::Modify), 2);
  EXPECT_EQ(Calls("myoP2", Op::Modify), 2);

  f.State().TotalMemoryMB = 0;
  backend.ClearTrayCalls();
  Tick(0);
  EXPECT_EQ(Calls("myoP", Op::Modify), 1);
  EXPECT_EQ(Calls("myoP2", Op::Modify), 0);
  EXPECT_TRUE(f.Timer1.Enabled()) << "the tick went on";
}

TEST_F(Form5TrayTest, ALongTipIsCutToTheSixtyThreeCharactersTheAreaHolds) {
  // A translation whose CPU caption runs long.
  const std::filesystem::path file = appFolder / "Language" / "english.ini";
  std::ifstream in(file);
  std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string line = "\n7=CPU Usage :";
  ASSERT_NE(ini.find(line), std::string::npos);
  ini.replace(ini.find(line), line.size(), "\n7=" + std::string(70, 'x'));
  std::ofstream(file, std::ios::binary) << ini;

  Start();
  Tick(30);
  EXPECT_EQ(TipOf("myoP"), " " + std::string(62, 'x'));
}

TEST_F(Form5TrayTest, AMemoryRunCountsInTheMainIconsTip) {
  app::Form5& f = Start();
  SetMemoryMB(8192, 50);  // below the threshold: the tick frees memory
  Tick(0);
  ASSERT_EQ(f.Optimization().Optimizer().RunCount(), 1);
  EXPECT_EQ(TipOf("Picture521"), " Memory optimized 1 times ");
}

TEST_F(Form5TrayTest, AColourLabelRecoloursItsIconAtTheNextTickAndACancelChangesNothing) {
  app::Form5& f = Start();
  Tick(20);
  const ui::Color fore = f.TrayIcons.myoP.ForeColor();
  backend.Click(f.Options.Label28[1]);  // CPU fore colour, cancelled
  EXPECT_EQ(f.TrayIcons.myoP.ForeColor(), fore);
  ASSERT_EQ(backend.ShownColorDialogs().size(), 1u);
  EXPECT_EQ(backend.ShownColorDialogs()[0], ui::ResolveColor(fore)) << "the dialog opens on the colour in use";

  backend.ScriptColor(ui::Rgb(255, 0, 0));
  backend.Click(f.Options.Label28[1]);
  EXPECT_EQ(f.TrayIcons.myoP.ForeColor(), ui::Rgb(255, 0, 0));
  // The test kit records texts without drawing them: a new back colour is
  // what shows in its pixels.
  backend.ScriptColor(ui::Rgb(0, 64, 0));
  backend.Click(f.Options.Label28[0]);
  backend.ClearTrayCalls();
  Tick(20);
  EXPECT_EQ(Calls("myoP", Op::Modify), 1) << "redrawn although the figure did not change";
  EXPECT_EQ(backend.TrayArea().at("myoP").picture.GetPixel(15, 15), ui::Rgb(0, 64, 0));

  backend.ScriptColor(ui::Rgb(0, 0, 128));
  backend.Click(f.Options.Label28[2]);  // free-memory back colour
  EXPECT_EQ(f.TrayIcons.myoP2.BackColor(), ui::Rgb(0, 0, 128));
  backend.Choose(f.exit_menu);
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "ShowCPUIcon_FORE"), std::to_string(ui::Rgb(255, 0, 0)));
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "ShowRAMIcon_BACK"), std::to_string(ui::Rgb(0, 0, 128)));
}

TEST_F(Form5TrayTest, AFigureThatComesBackAfterANewColourIsDrawnInTheNewColour) {
  // A figure seen before shows the picture drawn for it then, as long as
  // nothing else about the icon changed.
  app::Form5& f = Start();
  Tick(20);
  Tick(30);
  backend.ScriptColor(ui::Rgb(0, 64, 0));
  backend.Click(f.Options.Label28[0]);  // CPU back colour
  Tick(20);
  EXPECT_EQ(backend.TrayArea().at("myoP").picture.GetPixel(15, 15), ui::Rgb(0, 64, 0));
}

TEST_F(Form5TrayTest, IconsTheSystemRefusedAtStartAppearAtTheNextTick) {
  // The task bar is not there yet when the program starts with Windows.
  // Each icon is refused when it is switched on and at the load's own tick.
  backend.RefuseTrayAdds(6);
  Start();
  EXPECT_TRUE(backend.TrayArea().empty());
  Tick(30);
  EXPECT_EQ(TipOf("Picture521"), " Quillon Manager ");
  EXPECT_EQ(TipOf("myoP"), " CPU Usage :30% ");
  EXPECT_EQ(TipOf("myoP2"), " Free Memory :3000 MB ");
}

TEST_F(Form5TrayTest, AnIdleProcessorIsDrawnAtTheFirstTick) {
  backend.ClearDrawnTexts();
  app::Form5& f = Start();
  EXPECT_EQ(f.CpuUsage, 0);
  const bool zeroDrawn = std::any_of(backend.DrawnTexts().begin(), backend.DrawnTexts().end(),
                                     [](const ui::headless::DrawnText& drawn) { return drawn.text == monitor::CpuIconText(0); });
  EXPECT_TRUE(zeroDrawn) << "0 % is a figure like any other, not a blank square";
}

}  // namespace
