// Every skin that ships with the program reads well on every page: each text
// stands at 4.5:1 or more against what is behind it.
#include <filesystem>

#include "monitor_window/monitor_window.h"
#include "platform/fake/fake_screen.h"
#include "skineditor/form1.h"
#include "tests/main_window/fixture.h"
#include "tests/support/bmp_pictures.h"
#include "tests/support/readability.h"
#include "skins/contrast.h"
#include "tray/form6.h"

namespace {

namespace fs = std::filesystem;

// The smallest ratio any text must reach against what lies behind it.
constexpr double kLeastContrast = 4.5;

// The source tree's Skins folder; each test copies it beside the program.
const fs::path kShippedSkins = fs::path(QUILLON_SOURCE_DIR) / "data" / "Skins";

// Only folders count as skins. The names are sorted because directory_iterator has no set order,
// and the list also names the parameterised tests.
std::vector<std::string> ShippedSkinNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kShippedSkins))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ShippedSkins : public Form5Fixture, public ::testing::WithParamInterface<std::string> {
 protected:
  // The shipped skins beside the program, their pictures known to the loader.
  void ShipSkins() {
    // The whole tree is copied, then each main.bmp is decoded as a 24-bit BMP and registered with
    // the backend under its full path. Skins without a picture are skipped. A picture that fails
    // to decode fails the test, but the other skins still load.
    fs::copy(kShippedSkins, appFolder / "Skins", fs::copy_options::recursive);
    for (const std::string& skin : ShippedSkinNames()) {
      const fs::path picture = appFolder / "Skins" / skin / "main.bmp";
      if (!fs::exists(picture)) continue;
      std::optional<ui::Canvas> decoded = test_support::ReadBmp24(picture);
      EXPECT_TRUE(decoded) << picture;
      if (decoded) backend.pictures[picture.string()] = std::move(*decoded);
    }
  }
  app::Form5& StartWithSkin(const std::string& name) {
    ShipSkins();
    // The skin is written to the settings before Start. The Options combo showing the name
    // confirms that the program took it up.
    machine.settings.Write("Tarvel", "Quillon Manager", "Skin", name);
    SetMemoryMB(8192, 3000);
    app::Form5& f = Start();
    EXPECT_EQ(f.Options.Combo2.Text(), name);
    return f;
  }
};

// The list must hold Default and at least one skin with main.bmp, so the picture path is covered
// too.
TEST(ShippedSkinList, HoldsTheDefaultSkinAndOneWithAPicture) {
  const std::vector<std::string> names = ShippedSkinNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Default"), names.end());
  EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                          [](const std::string& name) { return fs::exists(kShippedSkins / name / "main.bmp"); }));
}

TEST_P(ShippedSkins, EveryPageOfTheMainWindowReadsWell) {
  app::Form5& f = StartWithSkin(GetParam());
  // Each of the eleven pages is shown in turn, with 20 ticks to settle before its texts are read.
  for (const app::Section section :
       {app::Section::Performance, app::Section::Drives, app::Section::TaskManager, app::Section::SpecialFolders,
        app::Section::Lock, app::Section::Options, app::Section::Startup, app::Section::Shortcuts,
        app::Section::Services, app::Section::Connections, app::Section::Network}) {
    f.ShowSection(static_cast<int>(section));
    Tick(20);
    const std::vector<readability::Reading> readings = readability::ReadingsOf(f);
    // More than three readings are required, so a page that shows nothing cannot pass.
    EXPECT_GT(readings.size(), 3u) << "page " << static_cast<int>(section) << " shows its texts";
    // Unreadable returns an empty string when every reading reaches the ratio; otherwise its text
    // names the failing controls.
    EXPECT_EQ(readability::Unreadable(readings, kLeastContrast), "")
        << GetParam() << ", page " << static_cast<int>(section) << ": texts below 4.5:1";
  }
}

TEST_P(ShippedSkins, TheMonitorWindowReadsWell) {
  StartWithSkin(GetParam());
  // The monitor window is opened as a user would, through the tray menu.
  backend.Choose(form->TrayForm()->show_monitor_menu);
  Tick(20);
  const ui::Form* window = form->Monitor()->Window();
  ASSERT_NE(window, nullptr);
  const std::vector<readability::Reading> readings = readability::ReadingsOf(*window);
  EXPECT_FALSE(readings.empty());
  EXPECT_EQ(readability::Unreadable(readings, kLeastContrast), "") << GetParam() << ": texts below 4.5:1";
}

TEST_P(ShippedSkins, TheSkinEditorShowsItReadably) {
  ShipSkins();
  // The editor is built here on its own fakes, not through Form5Fixture's main window.
  platform::fake::FakeScreen screen;
  platform::fake::FakeClipboard clipboard;
  skineditor::EditorHost host;
  host.appFolder = appFolder.string();
  host.ansi = [](std::string_view bytes) { return std::string(bytes); };
  host.screen = &screen;
  host.clipboard = &clipboard;
  skineditor::Form1 editor(std::move(host));
  editor.Show();
  editor.OpenSkinAt((appFolder / "Skins" / GetParam()).string());
  // The test requires a picture on Frame1[0] once the skin is opened, and a reading for the
  // preview caption Label6(0).
  ASSERT_NE(editor.Frame1[0].Picture(), nullptr) << "the preview lies on the skin's picture";
  const std::vector<readability::Reading> readings = readability::ReadingsOf(editor);
  EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                          [](const readability::Reading& r) { return r.control == "Label6(0)"; }))
      << "the preview's captions are read";
  EXPECT_EQ(readability::Unreadable(readings, kLeastContrast), "") << GetParam() << ": texts below 4.5:1";
}

// The skin name becomes the test's name, so shipped folder names must be ones googletest accepts:
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Skins, ShippedSkins, ::testing::ValuesIn(ShippedSkinNames()),
                         [](const auto& info) { return info.param; });

// The checker itself: pale text on a pale label box is caught and named,
// and a transparent label is read against the picture under it.
TEST(Readability, NamesTheControlWhoseTextDoesNotStandOut) {
  ui::headless::HeadlessBackend backend;
  ui::Form form("Probe");
  ui::Frame page(form, "Frame1", 0);
  ui::Label pale(page, "Label7");
  ui::Label onPicture(page, "Label8");
  pale.SetCaption("pale");
  // Pale text on the button face must be reported.
  pale.SetForeColor(ui::Rgb(222, 228, 238));
  pale.SetBackColor(ui::kButtonFace);
  onPicture.SetCaption("on the picture");
  // The transparent label is black on a dark picture over a white page. It is only caught if the
  // checker reads against the picture, not the page's back colour.
  onPicture.SetTransparent(true);
  onPicture.SetForeColor(ui::Rgb(0, 0, 0));
  onPicture.Move(0, 0, 300, 300);
  page.SetBackColor(ui::Rgb(255, 255, 255));
  page.SetPicture(std::make_shared<const ui::Canvas>(40, 40, ui::Rgb(30, 30, 30)));
  form.Show();
  // The threshold is left at Unreadable's default here.
  const std::string report = readability::Unreadable(readability::ReadingsOf(form));
  EXPECT_NE(report.find("Label7"), std::string::npos) << report;
  EXPECT_NE(report.find("Label8"), std::string::npos) << "black on the dark picture, not on the white page: " << report;
}

}  // namespace

namespace {

TEST(Contrast, MeetsTheGuidelinesFigures) {
  struct Case {
    ui::Color a, b;
    double ratio;
  };
  // Contrast is the same in either order (black and white give 21 both ways). Equal colours give
  // 1. Each figure must match within 0.01.
  for (const Case& c : {Case{ui::Rgb(0, 0, 0), ui::Rgb(255, 255, 255), 21.0},
                        Case{ui::Rgb(255, 255, 255), ui::Rgb(0, 0, 0), 21.0},
                        // The grey that just fails 4.5:1 on white.
                        Case{ui::Rgb(119, 119, 119), ui::Rgb(255, 255, 255), 4.48},
                        Case{ui::Rgb(255, 0, 0), ui::Rgb(255, 255, 255), 4.0},
                        Case{ui::Rgb(12, 34, 56), ui::Rgb(12, 34, 56), 1.0}})
    EXPECT_NEAR(skins::Contrast(c.a, c.b), c.ratio, 0.01) << c.a << " on " << c.b;
}

TEST(Contrast, ReadableOnPicksTheTextColourThatStandsOut) {
  // ReadableOn returns white or black, whichever stands out more against the given colour.
  EXPECT_EQ(skins::ReadableOn(ui::Rgb(12, 14, 20)), ui::Rgb(255, 255, 255));
  EXPECT_EQ(skins::ReadableOn(ui::Rgb(240, 240, 240)), ui::Rgb(0, 0, 0));
  // A mid grey-blue still reads better with white.
  EXPECT_EQ(skins::ReadableOn(ui::Rgb(92, 108, 132)), ui::Rgb(255, 255, 255));
}

}  // namespace
