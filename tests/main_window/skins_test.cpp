// The skin list on the options page and what a skin does to the main window.
#include <fstream>

#include "skins/skin_applier.h"
#include "tests/main_window/fixture.h"

namespace {

namespace fs = std::filesystem;

class SkinsTest : public Form5Fixture {
 protected:
  // Creates Skins/<name>/Colors.ini holding the given text. With picture set, it also writes a
  // main.bmp and registers a 100 by 100 canvas of Rgb(1, 2, 3) under that path in
  // backend.pictures, which is what the picture loads as in these tests.
  void MakeSkin(const std::string& name, const std::string& ini, bool picture = false) {
    fs::create_directories(appFolder / "Skins" / name);
    std::ofstream(appFolder / "Skins" / name / "Colors.ini") << ini;
    if (picture) {
      const fs::path path = appFolder / "Skins" / name / "main.bmp";
      std::ofstream(path) << "picture";
      backend.pictures[path.string()] = ui::Canvas(100, 100, ui::Rgb(1, 2, 3));
    }
  }
  // Returns the position of text in the skin list, or the item count when the text is not listed.
  int Entry(const std::string& text) {
    const auto& items = form->Options.Combo2.Items();
    return static_cast<int>(std::find(items.begin(), items.end(), text) - items.begin());
  }
};

TEST_F(SkinsTest, TheSavedSkinIsChosenAtStartAndColoursTheWindow) {
  // The saved name EMBER still selects the folder Ember, so the match ignores case. The window key
  // sets the form's back colour and XromaPlegmatos sets the grid of both graphs.
  MakeSkin("Ember", "[Colors]\nLabel=255\nText=&HFF\nwindow=4660\nXromaPlegmatos=77\nAuthor=Ann\n");
  MakeSkin("Aqua", "[Colors]\n");
  machine.settings.Write("Tarvel", "Quillon Manager", "Skin", "EMBER");
  app::Form5& f = Start();
  // Folders come in name order, not the order they were made in, and None is added after them.
  EXPECT_EQ(f.Options.Combo2.Items(), (std::vector<std::string>{"Aqua", "Ember", "None"}));
  EXPECT_EQ(f.Options.Combo2.Text(), "Ember");
  // One Label value colours captions on two pages and the CPU bars alike.
  EXPECT_EQ(f.Performance.Label3.ForeColor(), 255u);
  EXPECT_EQ(f.Performance.vkBar1[0].ForeColor(), 255u);
  EXPECT_EQ(f.Options.Text6.ForeColor(), 255u);
  EXPECT_EQ(f.BackColor(), 4660u);
  EXPECT_EQ(f.Performance.GridColor(), 77u);
  EXPECT_EQ(f.Network.GridColor(), 77u);
  EXPECT_EQ(f.Options.Label1.Caption(), "Skin Author: Ann");
  // A missing key takes its default: the network lines' yellow and red.
  EXPECT_EQ(f.Network.DownloadColor(), 65535u);
  EXPECT_EQ(f.Network.UploadColor(), 255u);
  // The squares beside the legends show the lines' colours.
  EXPECT_EQ(f.Network.Label51[0].BackColor(), 65535u);
  EXPECT_EQ(f.Network.Label51[1].BackColor(), 255u);
}

TEST_F(SkinsTest, NoneRestoresTheBuiltInColoursAndRemovesThePicture) {
  // Frame=1 and a picture put a picture on the pages, so the later checks show None taking away
  // both the colours and the picture.
  MakeSkin("Ember", "[Colors]\nLabel=255\nFrame=1\nAuthor=Ann\n", true);
  machine.settings.Write("Tarvel", "Quillon Manager", "Skin", "Ember");
  app::Form5& f = Start();
  ASSERT_NE(f.Frame1[0].Picture(), nullptr);
  backend.Select(f.Options.Combo2, Entry("None"));
  EXPECT_EQ(f.Performance.Label3.ForeColor(), ui::kButtonText);
  // The bars go back to 0 while captions take the system's button text and face, so None restores
  // each control's own default rather than one shared colour.
  EXPECT_EQ(f.Performance.vkBar1[0].ForeColor(), 0u);
  EXPECT_EQ(f.Frame1[0].BackColor(), ui::kButtonFace);
  EXPECT_EQ(f.Frame1[0].Picture(), nullptr);
  // With no picture, the stored path is emptied as well as the frame's picture.
  EXPECT_EQ(f.Skin().SkinPicturePath(), "");
  EXPECT_EQ(f.Network.UploadColor(), 12648447u);
  EXPECT_EQ(f.Options.Label1.Caption(), "");
  // Saved as the list shows it.
  form->ExitProgram();
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "Skin"), std::optional<std::string>("None"));
}

TEST_F(SkinsTest, ThePictureIsTiledAndFollowsTheShownPage) {
  MakeSkin("Ember", "[Colors]\nFrame=0\n", true);
  machine.settings.Write("Tarvel", "Quillon Manager", "Skin", "Ember");
  app::Form5& f = Start();
  const auto tiled = f.Frame1[0].Picture();
  ASSERT_NE(tiled, nullptr);
  // 100 pixels tile in steps of 1420 twips: the second copy starts at pixel 94.
  EXPECT_EQ(tiled->Width(), f.Frame1[0].Width() / 15);
  EXPECT_EQ(tiled->GetPixel(94, 0), ui::Rgb(1, 2, 3));
  // Visiting page 3 and then page 6 shows the picture following the shown page, not staying on
  // every page visited.
  f.ShowSection(static_cast<int>(app::Section::SpecialFolders));  // page 3
  f.ShowSection(static_cast<int>(app::Section::Network));         // page 6
  // The same canvas object is handed to each page it moves to, and page 0 keeps it too.
  EXPECT_EQ(f.Frame1[0].Picture(), tiled);
  EXPECT_EQ(f.Frame1[3].Picture(), nullptr);
  EXPECT_EQ(f.Frame1[6].Picture(), tiled);
  EXPECT_EQ(f.Skin().BackgroundPage(), 6);
}

// What the skin's panel colour fills: scroll bars, the drive box and every
// label that paints its own box; a transparent label keeps letting the page
// through, and "None" gives the system's face back.
TEST_F(SkinsTest, ThePanelColourFillsScrollBarsShapesAndOpaqueLabels) {
  MakeSkin("Ember", "[Colors]\nLabel=255\nFrame=4660\n");
  machine.settings.Write("Tarvel", "Quillon Manager", "Skin", "Ember");
  app::Form5& f = Start();
  struct Case {
    const ui::Control* control;
    ui::Color skinned;
  };
  // Each case names a control and its back colour under the skin. The transparent Label3 keeps
  // kButtonFace instead of the panel colour.
  for (const Case& c : {Case{&f.Options.OptimizerTab.VScroll4, 4660}, Case{&f.Options.OptimizerTab.VScroll9, 4660},
                        Case{&f.Drives.Shape3, 4660}, Case{&f.Options.Label18, 4660},
                        Case{&f.Performance.Label3, ui::kButtonFace}})
    EXPECT_EQ(c.control->BackColor(), c.skinned) << c.control->QualifiedName();
  // The opaque label also takes the Label colour for its text, so both keys reach one control.
  EXPECT_EQ(f.Options.Label18.ForeColor(), 255u);
  backend.Select(f.Options.Combo2, Entry("None"));
  EXPECT_EQ(f.Options.OptimizerTab.VScroll4.BackColor(), ui::kButtonFace);
  EXPECT_EQ(f.Options.Label18.BackColor(), ui::kButtonFace);
}

TEST_F(SkinsTest, ThePerformancePagesCaptionsLetThePictureThrough) {
  // No skin is made here, so the captions are transparent from the start and not made so by a
  // skin.
  app::Form5& f = Start();
  monitor::PerformancePage& page = f.Performance;
  for (const ui::Label* label : {&page.Label3, &page.Label29, &page.Label4, &page.Label5, &page.Label6, &page.Label7,
                                 &page.Label8})
    EXPECT_TRUE(label->Transparent()) << label->Name();
}

TEST_F(SkinsTest, TheMonitorWindowPaintsItsCornerOfTheTiledBackground) {
  MakeSkin("Ember", "[Colors]\nFrame=0\nwindow=0\n", true);
  machine.settings.Write("Tarvel", "Quillon Manager", "Skin", "Ember");
  app::Form5& f = Start();
  // The monitor window is opened from the tray form's menu entry after the skin was applied at
  // start.
  backend.Choose(form->TrayForm()->show_monitor_menu);
  const ui::Canvas& corner = form->Monitor()->Window()->Picture1.Image();
  const auto tiled = f.Frame1[0].Picture();
  // Sampling columns 0, 99, 100 and the last one covers both edges of the first copy and the start
  // of the second. That second copy only exists when the corner is wider than 100 pixels.
  ASSERT_GT(corner.Width(), 100) << "wider than one copy of the picture";
  // Past the picture's own 100 pixels the next copy goes on, as on the page.
  for (int x : {0, 99, 100, corner.Width() - 1})
    EXPECT_EQ(corner.GetPixel(x, 5), tiled->GetPixel(x, 5)) << "pixel " << x;
}

TEST_F(SkinsTest, APictureTheDecoderRefusesLeavesTheColours) {
  // No picture flag is passed, so the bitmap below is written with no canvas registered for it and
  // the decoder refuses it.
  MakeSkin("Broken", "[Colors]\nLabel=255\n");
  std::ofstream(appFolder / "Skins" / "Broken" / "main.bmp") << "BM truncated";
  machine.settings.Write("Tarvel", "Quillon Manager", "Skin", "Broken");
  app::Form5& f = Start();
  // The colours still apply although the picture failed, and no path is recorded for it.
  EXPECT_EQ(f.Performance.Label3.ForeColor(), 255u);
  EXPECT_EQ(f.Frame1[0].Picture(), nullptr);
  EXPECT_EQ(f.Skin().SkinPicturePath(), "");
}

TEST_F(SkinsTest, ARemovedFolderIsReportedAndTheLookStays) {
  MakeSkin("Ember", "[Colors]\nLabel=255\n");
  // Gone has a different label colour, so applying it by mistake would show in Label3.
  MakeSkin("Gone", "[Colors]\nLabel=65280\n");
  machine.settings.Write("Tarvel", "Quillon Manager", "Skin", "Ember");
  app::Form5& f = Start();
  // The folder is deleted after the list was filled, so it is still listed when chosen.
  fs::remove_all(appFolder / "Skins" / "Gone");
  backend.Select(f.Options.Combo2, Entry("Gone"));
  ASSERT_FALSE(backend.ShownBoxes().empty());
  EXPECT_EQ(backend.ShownBoxes().back().text, "Skin there is not exists.");
  EXPECT_EQ(f.Performance.Label3.ForeColor(), 255u);
  // A refresh drops it and keeps the choice without applying it again.
  MakeSkin("New", "[Colors]\n");
  backend.Select(f.Options.Combo2, Entry("Ember"));
  // Setting the colour by hand marks the control: if the refresh applied Ember again, it would
  // return to 255.
  f.Performance.Label3.SetForeColor(1);
  // Command13 refills the list from disk, dropping Gone and adding New, while Ember stays chosen.
  backend.Click(f.Options.Command13);
  EXPECT_EQ(f.Options.Combo2.Items(), (std::vector<std::string>{"Ember", "New", "None"}));
  EXPECT_EQ(f.Options.Combo2.Text(), "Ember");
  EXPECT_EQ(f.Performance.Label3.ForeColor(), 1u);
}

TEST_F(SkinsTest, AFolderNamedLikeNoneTakesBuiltInColoursButKeepsItsPicture) {
  // GreenNone is treated as None for colours, so its Label=255 never applies, yet its picture
  // still goes on the pages.
  MakeSkin("GreenNone", "[Colors]\nLabel=255\n", true);
  machine.settings.Write("Tarvel", "Quillon Manager", "Skin", "GreenNone");
  app::Form5& f = Start();
  EXPECT_EQ(f.Performance.Label3.ForeColor(), ui::kButtonText);
  EXPECT_NE(f.Frame1[0].Picture(), nullptr);
}

}  // namespace
