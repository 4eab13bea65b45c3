// The eyedropper with its magnifier and the picture window, on a fake screen
// and a fake clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/fake/fake_screen.h"
#include "skineditor/form1.h"
#include "skineditor/form3.h"
#include "skineditor/frm_color_spy.h"
#include "skineditor/frm_zoom.h"
#include "skineditor/magnifier.h"
#include "skins/skin_file.h"
#include "skins/skin_folders.h"
#include "ui/headless/headless_backend.h"

namespace {

using platform::ScreenArea;
using platform::ScreenPoint;

// Pixel counts are multiplied by kTpp to get the units that ReportMoved and Picture1_MouseDown
// take.
constexpr int kTpp = 15;

// Each test gets a fresh backend, screen and clipboard. screen.cursor and screen.colourAt decide
// what the screen reports, and the clipboard records the texts and pictures put on it.
class ColourPickers : public ::testing::Test {
 protected:
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeScreen screen;
  platform::fake::FakeClipboard clipboard;
};

TEST_F(ColourPickers, HoldingTheIconReadsThePixelAndTheReleaseCopiesItsWebText) {
  screen.cursor = ScreenPoint{40, 30};
  screen.colourAt = [](ScreenPoint at) { return at == ScreenPoint{40, 30} ? 5u : 0xFFFFFFu; };
  skineditor::frmColorSpy spy(screen, clipboard);
  spy.Show();
  EXPECT_TRUE(spy.TopMost());

  // Pressing on picCursor sets the custom pointer, opens the magnifier in the bottom-right corner
  // and starts the timer that reads the pixel.
  spy.picCursor.RaiseMouseDown(ui::MouseButton::Left, 0, 0, 0);
  EXPECT_EQ(spy.MousePointer(), ui::MousePointer::Custom);
  ASSERT_NE(spy.MouseIcon(), nullptr);
  skineditor::frmZoom* zoom = spy.Zoom();
  ASSERT_NE(zoom, nullptr);
  EXPECT_TRUE(zoom->Visible());
  EXPECT_TRUE(zoom->TopMost());
  EXPECT_EQ(zoom->Left() + zoom->Width(), backend.ScreenWidth()) << "the magnifier sits in the bottom-right corner";
  EXPECT_EQ(zoom->Top() + zoom->Height(), backend.ScreenHeight());

  // Colour 5 gives red 5, green 0 and blue 0 and the web text "#050000", so the colour number's
  // low byte is red.
  backend.Advance(1);
  EXPECT_EQ(spy.picColor.BackColor(), 5u);
  EXPECT_EQ(spy.txtColor.Text(), "5");
  EXPECT_EQ(spy.txtRed.Text(), "5");
  EXPECT_EQ(spy.txtGreen.Text(), "0");
  EXPECT_EQ(spy.txtBlue.Text(), "0");
  EXPECT_EQ(spy.txtHTML.Text(), "#050000");
  EXPECT_EQ(clipboard.textsPut, 0) << "nothing is copied while the mouse is held";

  screen.cursor = ScreenPoint{41, 30};
  backend.Advance(1);
  EXPECT_EQ(spy.txtHTML.Text(), "#FFFFFF") << "every tick reads the pixel under the mouse";
  screen.cursor = ScreenPoint{40, 30};
  backend.Advance(1);

  // Only the release copies the web text. It also restores the pointer, closes the magnifier and
  // stops the timer, so later ticks change nothing.
  spy.picCursor.RaiseMouseUp(ui::MouseButton::Left, 0, 0, 0);
  EXPECT_EQ(clipboard.text, "#050000");
  EXPECT_EQ(spy.MousePointer(), ui::MousePointer::Default);
  EXPECT_EQ(spy.Zoom(), nullptr);
  EXPECT_FALSE(spy.timSpy.Running());
  backend.Advance(100);
  EXPECT_EQ(spy.txtHTML.Text(), "#050000") << "the reading stops with the release";

  spy.txtColor.SetText("123");
  // This button copies whatever txtColor holds, not the web text.
  backend.Click(spy.TarvelButton1);
  EXPECT_EQ(clipboard.text, "123") << "Copy takes the colour number";
}

// The first tick, at 50 ms, copies a 15-pixel square that starts 7 pixels above and to the left of
// the cursor (500 - 7 = 493). A still mouse is drawn again 250 ms after the last drawing, at 300
// ms, which also restacks the window. A move draws at the next tick without restacking, and while
// minimised the magnifier draws nothing.
TEST_F(ColourPickers, TheMagnifierRedrawsWhenTheMouseMovesOrAfterAQuarterSecond) {
  screen.cursor = ScreenPoint{500, 400};
  skineditor::frmZoom zoom(screen);
  zoom.Show();
  const int restacks = backend.SyncCount(zoom, ui::Prop::Style);

  backend.Advance(50);
  ASSERT_EQ(screen.copies.size(), 1u) << "the first tick draws";
  EXPECT_EQ(screen.copies.back(), (ScreenArea{493, 393, 15, 15}));
  backend.Advance(200);
  EXPECT_EQ(screen.copies.size(), 1u) << "a still mouse draws nothing new at once";
  backend.Advance(50);
  EXPECT_EQ(screen.copies.size(), 2u) << "but again 250 ms after the last drawing";
  EXPECT_EQ(backend.SyncCount(zoom, ui::Prop::Style), restacks + 1) << "and the window goes on top again";

  screen.cursor = ScreenPoint{510, 400};
  backend.Advance(50);
  EXPECT_EQ(screen.copies.size(), 3u) << "a move draws at the next tick";
  EXPECT_EQ(screen.copies.back(), (ScreenArea{503, 393, 15, 15}));
  EXPECT_EQ(backend.SyncCount(zoom, ui::Prop::Style), restacks + 1) << "only the idle redraw restacks";

  zoom.SetWindowState(ui::WindowState::Minimized);
  screen.cursor = ScreenPoint{0, 0};
  backend.Advance(500);
  EXPECT_EQ(screen.copies.size(), 3u) << "a minimised magnifier does nothing";
}

TEST_F(ColourPickers, TheMagnifierShowsThePixelsEnlargedUnderTheGrid) {
  screen.cursor = ScreenPoint{100, 100};
  screen.colourAt = [](ScreenPoint at) { return at == ScreenPoint{100, 100} ? ui::Rgb(200, 10, 10) : 0u; };
  skineditor::frmZoom zoom(screen);
  zoom.Show();
  backend.Advance(50);
  // The pixel under the cursor is the eighth of the fifteen copied and fills cells 70 to 79, so
  // each pixel is drawn ten wide; 85 falls in the next pixel, which is black.
  const ui::Canvas& image = zoom.picZoom.Image();
  ASSERT_EQ(image.Width(), skineditor::frmZoom::kBoxPixels);
  // The pixel under the mouse fills the zoomed cell from 70 to 79, inside the centre square.
  EXPECT_EQ(image.GetPixel(72, 72), ui::Rgb(200, 10, 10));
  EXPECT_EQ(image.GetPixel(85, 85), 0u);
  EXPECT_EQ(image.GetPixel(0, 0), skineditor::kGridDark);
  EXPECT_EQ(image.GetPixel(30, 1), skineditor::kGridLight) << "a one-pixel checkerboard line";
  EXPECT_EQ(image.GetPixel(31, 1), 0u);
  EXPECT_EQ(image.GetPixel(75 - 9, 75), skineditor::kGridLight) << "the left bar of the centre square";
}

struct ShowCase {
  const char* what;
  int width, height;  // of the picture, against a box of kBoxWidth x kBoxHeight
  bool stretched;
};

constexpr int kBoxWidth = 100, kBoxHeight = 80;

class PictureWindowShow : public ColourPickers, public ::testing::WithParamInterface<ShowCase> {};

// The form is sized so that Picture1 holds 100 by 80 pixels inside its border. A picture as wide
// or as high as the box, or larger, is stretched, so the box's far corner is red. A smaller one is
// drawn at its own size, and the rest shows the back colour.
TEST_P(PictureWindowShow, StretchesAPictureAsLargeAsTheBoxInOneDirection) {
  const ShowCase& c = GetParam();
  skineditor::Form3 form(clipboard);
  form.Show();
  // A box whose border leaves kBoxWidth x kBoxHeight pixels inside.
  form.ReportMoved(0, 0, (kBoxWidth + 4) * kTpp + 480, 1080 + (kBoxHeight + 4) * kTpp + 720);
  ASSERT_EQ(form.Picture1.Image().Width(), kBoxWidth);
  ASSERT_EQ(form.Picture1.Image().Height(), kBoxHeight);
  // Blue with a red bottom-right quarter, so the far corner tells both apart.
  platform::PixelImage picture{c.width, c.height, {}};
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      picture.pixels.push_back(2 * x >= c.width && 2 * y >= c.height ? 0xFF0000 : 0x0000FF);
  clipboard.picture = picture;
  backend.Click(form.Command4);

  const ui::Canvas& box = form.Picture1.Image();
  const ui::Color red = ui::Rgb(255, 0, 0), blue = ui::Rgb(0, 0, 255);
  EXPECT_EQ(box.GetPixel(0, 0), blue) << c.what;
  if (c.stretched) {
    EXPECT_EQ(box.GetPixel(kBoxWidth - 1, kBoxHeight - 1), red) << c.what;
  } else {
    EXPECT_EQ(box.GetPixel(c.width - 1, c.height - 1), red) << c.what;
    EXPECT_EQ(box.GetPixel(kBoxWidth - 1, kBoxHeight - 1), ui::ResolveColor(form.Picture1.BackColor())) << c.what;
  }

  // The click lands in the blue part of every picture. 16711680 is 0xFF0000, blue in the order
  // where the low byte is red.
  form.Picture1_MouseDown(2 * kTpp, 3 * kTpp);
  EXPECT_EQ(form.Text1.Text(), "16711680") << "the colour number of blue";
  backend.Click(form.Command3);
  EXPECT_EQ(clipboard.text, "16711680");
}

INSTANTIATE_TEST_SUITE_P(Table, PictureWindowShow,
                         ::testing::Values(ShowCase{"smaller", 40, 30, false},
                                           ShowCase{"one pixel narrower and lower", kBoxWidth - 1, kBoxHeight - 1, false},
                                           ShowCase{"as wide", kBoxWidth, 10, true},
                                           ShowCase{"as high", 10, kBoxHeight, true},
                                           ShowCase{"larger", 300, 200, true}));

// A clipboard with no picture clears Image1 and repaints the box in its back colour instead of
// keeping the last picture.
TEST_F(ColourPickers, AnEmptyClipboardLeavesTheBoxCleared) {
  skineditor::Form3 form(clipboard);
  form.Show();
  clipboard.picture = platform::PixelImage{4, 4, std::vector<std::uint32_t>(16, 0x00FF00)};
  backend.Click(form.Command4);
  EXPECT_EQ(form.Picture1.Image().GetPixel(1, 1), ui::Rgb(0, 255, 0));
  clipboard.picture.reset();
  backend.Click(form.Command4);
  EXPECT_FALSE(form.Image1.has_value());
  EXPECT_EQ(form.Picture1.Image().GetPixel(1, 1), ui::ResolveColor(form.Picture1.BackColor()));
}

// Each tool opened from its menu is centred, so left * 2 + width equals the screen width.
// Unloading the editor unloads all three tools.
TEST_F(ColourPickers, TheToolsMenuOpensEachToolCentredAndTheEditorClosesThem) {
  skineditor::EditorHost host;
  host.appFolder = "C:\\Huevane";
  host.ansi = [](std::string_view bytes) { return std::string(bytes); };
  host.screen = &screen;
  host.clipboard = &clipboard;
  skineditor::Form1 editor(std::move(host));
  editor.Show();
  backend.Choose(editor.spy_menu);
  backend.Choose(editor.picture_menu);
  backend.Choose(editor.convert_menu);
  for (ui::Form* tool : {static_cast<ui::Form*>(&editor.ColourSpy()), static_cast<ui::Form*>(&editor.PictureWindow()),
                         static_cast<ui::Form*>(&editor.Converter())}) {
    EXPECT_TRUE(tool->Visible()) << tool->Name();
    EXPECT_EQ(tool->Left() * 2 + tool->Width(), backend.ScreenWidth()) << tool->Name() << " is centred";
  }
  editor.Converter().txtColor.SetText("255");
  backend.Click(editor.Converter().TarvelButton1);
  EXPECT_EQ(clipboard.text, "255") << "the converter copies to the clipboard";

  editor.Unload();
  EXPECT_FALSE(editor.ColourSpy().IsLoaded());
  EXPECT_FALSE(editor.PictureWindow().IsLoaded());
  EXPECT_FALSE(editor.Converter().IsLoaded());
}

}  // namespace

namespace {

TEST_F(ColourPickers, TheEditorsSaveButtonWritesASkinTheMainProgramListsAndReads) {
  const std::filesystem::path app = std::filesystem::temp_directory_path() / "quillon_editor_save_test";
  // Removing the folder first clears anything an earlier run left, so the checks see only this
  // save.
  std::filesystem::remove_all(app);
  std::filesystem::create_directories(app / "Skins");
  skineditor::EditorHost host;
  host.appFolder = app.string();
  host.ansi = [](std::string_view bytes) { return std::string(bytes); };
  host.screen = &screen;
  host.clipboard = &clipboard;
  skineditor::Form1 editor(std::move(host));
  editor.Show();
  backend.Type(editor.Text2, "Blue");
  editor.Text1[0].SetText("2629320");
  backend.Click(editor.Command2);
  // Saving must show no message box; if one appears, its text is reported.
  EXPECT_TRUE(backend.ShownBoxes().empty()) << backend.ShownBoxes().front().text;
  const std::vector<std::string> listed = skins::ListSkins(app.string());
  EXPECT_NE(std::find(listed.begin(), listed.end(), "Blue"), listed.end());
  const skins::SkinColours read =
      skins::ReadSkinFolder((app / "Skins" / "Blue").string(), [](std::string_view b) { return std::string(b); });
  // The colour typed into the first Text1 box is read back from the skin folder as the Label
  // colour, 2629320.
  EXPECT_EQ(read.colours[static_cast<std::size_t>(skins::SkinColour::Label)], 2629320u);
  std::filesystem::remove_all(app);
}

}  // namespace
