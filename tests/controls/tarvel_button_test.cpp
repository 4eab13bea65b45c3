// The skinnable button: access keys, what the mouse and Space do to it, the
// layout of picture and caption, and the pixels of its looks.
#include "controls/tarvel_button.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

using controls::TarvelButton;
using Box = TarvelButton::Box;
using ui::MouseButton;
using ui::Rgb;

constexpr int kTwips = 15;

class ButtonForm : public ui::Form {
 public:
  ButtonForm() : ui::Form("ButtonForm") {}
  TarvelButton ButtonsLbl{*this, "ButtonsLbl"};
};

// A 60 x 20 pixel button; the headless font is 6 x 13 pixels a character.
class TarvelButtonTest : public ::testing::Test {
 protected:
  static constexpr int kW = 60, kH = 20;

  TarvelButtonTest() {
    button.Move(0, 0, kW * kTwips, kH * kTwips);
    const auto mouse = [this](const char* name) {
      return [this, name](MouseButton b, int, int x, int y) {
        events.push_back(std::string(name) + " " + std::to_string(static_cast<int>(b)) + " " +
                         std::to_string(x) + "," + std::to_string(y));
      };
    };
    button.OnClick = [this] { events.push_back("Click"); };
    button.OnMouseDown = mouse("MouseDown");
    button.OnMouseUp = mouse("MouseUp");
    button.OnMouseIn = [this](int) { events.push_back("MouseIn"); };
    button.OnMouseOut = [this](int) { events.push_back("MouseOut"); };
    button.OnKeyDown = [this](int key, int) { events.push_back("KeyDown " + std::to_string(key)); };
    button.OnKeyUp = [this](int key, int) { events.push_back("KeyUp " + std::to_string(key)); };
  }

  // Mouse input at a pixel of the button, in the kit's twips.
  void MoveTo(int x, int y) { button.RaiseMouseMove(MouseButton::None, 0, x * kTwips, y * kTwips); }
  void Down(int x, int y, MouseButton b = MouseButton::Left) { button.RaiseMouseDown(b, 0, x * kTwips, y * kTwips); }
  void Up(int x, int y, MouseButton b = MouseButton::Left) { button.RaiseMouseUp(b, 0, x * kTwips, y * kTwips); }

  ui::Color Pixel(int x, int y) const { return button.Image().GetPixel(x, y); }
  std::vector<std::uint32_t> Pixels() const {
    const ui::Canvas& image = button.Image();
    return {image.Pixels(), image.Pixels() + image.Width() * image.Height()};
  }

  ui::headless::HeadlessBackend backend;
  ButtonForm form;
  TarvelButton& button = form.ButtonsLbl;
  std::vector<std::string> events;
};

TEST(ShadeTest, MovesRedAndGreenByTheAmountAndBlueInProportion) {
  ui::headless::HeadlessBackend backend;
  struct Case {
    ui::Color colour;
    int amount;
    ui::Color expected;
  };
  const Case table[] = {
      {Rgb(100, 100, 96), 48, Rgb(148, 148, 120)},
      {Rgb(148, 148, 120), -12, Rgb(136, 136, 112)},  // blue 112.5 rounds to even
      {Rgb(0, 0, 96), 3, Rgb(3, 3, 98)},              // blue 97.5 rounds to even
      {Rgb(250, 5, 192), 10, Rgb(255, 15, 202)},      // clamped at 255
      {Rgb(5, 5, 5), -10, Rgb(0, 0, 5)},              // and at 0
      {0x8000000F, 48, Rgb(255, 255, 255)},           // button face, 240 grey
      {0x0100000F, 0, Rgb(240, 240, 240)},            // the same system colour, short form
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.colour);
    EXPECT_EQ(controls::Shade(c.colour, c.amount), c.expected);
  }
}

TEST_F(TarvelButtonTest, AccessKeyIsTheLetterAfterTheFirstSingleAmpersand) {
  struct Case {
    const char* caption;
    const char* key;
  };
  const Case table[] = {
      {"&Performance", "p"},
      {"Save && &Exit", "e"},  // the doubled one is a literal ampersand
      {"&&&X", "x"},
      {"a&", ""},  // the only ampersand is the last character
      {"&", ""},
      {"R&&D", ""},
      {"Plain", ""},
      {"&\xC3\x84rger", "\xC3\x84"},  // a whole UTF-8 character
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(controls::AccessKeyOf(c.caption), c.key);
  }

  // The language step reaches the button as a plain control.
  ui::Control& asControl = button;
  asControl.SetCaption("Save && &Exit");
  EXPECT_EQ(button.AccessKey(), "e");
  EXPECT_FALSE(button.PressAccessKey("s"));
  EXPECT_TRUE(button.PressAccessKey("E"));
  button.SetEnabled(false);
  EXPECT_FALSE(button.PressAccessKey("e"));
  EXPECT_EQ(events, (std::vector<std::string>{"Click"}));
}

TEST_F(TarvelButtonTest, ReleasingOutsideRaisesNoClick) {
  MoveTo(10, 10);
  Down(10, 10);
  EXPECT_TRUE(button.Pressed());
  Up(kW + 5, 10);
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(events, (std::vector<std::string>{"MouseIn", "MouseDown 1 150,150", "MouseUp 1 975,150"}));
}

TEST_F(TarvelButtonTest, RightClickNeverPressesOrClicks) {
  MoveTo(10, 10);
  const auto hovered = Pixels();
  Down(10, 10, MouseButton::Right);
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(Pixels(), hovered);
  Up(10, 10, MouseButton::Right);
  EXPECT_EQ(events, (std::vector<std::string>{"MouseIn", "MouseDown 2 150,150", "MouseUp 2 150,150"}));
}

TEST_F(TarvelButtonTest, HeldSpacePressesOnceAndClicksOnceOnRelease) {
  form.Load();
  button.RaiseKeyDown(TarvelButton::kSpaceKey, 0);
  EXPECT_TRUE(button.Pressed());
  const int paints = backend.SyncCount(button, ui::Prop::Canvas);
  button.RaiseKeyDown(TarvelButton::kSpaceKey, 0);  // auto-repeat
  button.RaiseKeyDown(TarvelButton::kSpaceKey, 0);
  EXPECT_EQ(backend.SyncCount(button, ui::Prop::Canvas), paints) << "repeats do not press again";
  button.RaiseKeyUp(TarvelButton::kSpaceKey, 0);
  EXPECT_FALSE(button.Pressed());
  EXPECT_FALSE(button.Hovered());
  EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 32", "KeyDown 32", "KeyDown 32", "Click", "MouseUp 1 0,0",
                                              "KeyUp 32"}));
}

TEST_F(TarvelButtonTest, MovingOffAPressedButtonShowsItReleasedAndReleasingBackInsideClicks) {
  button.SetButtonStyle(3);
  const auto normal = Pixels();
  MoveTo(10, 10);
  Down(10, 10);
  const auto pressed = Pixels();
  ASSERT_NE(pressed, normal);

  MoveTo(kW + 5, 10);  // the mouse is captured, so moves beyond the edge still arrive
  EXPECT_TRUE(button.Pressed());
  EXPECT_EQ(Pixels(), normal);
  MoveTo(10, 10);
  EXPECT_EQ(Pixels(), pressed);
  Up(10, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"MouseIn", "MouseDown 1 150,150", "MouseOut", "MouseIn", "Click",
                                              "MouseUp 1 150,150"}));

  // The window's leave notice counts as the cursor leaving too.
  button.RaiseMouseLeave();
  EXPECT_FALSE(button.Hovered());
  EXPECT_EQ(events.back(), "MouseOut");
}

// Default colours: the face is 240 grey, so the face base B is white.
TEST_F(TarvelButtonTest, DisabledGradientButtonIsFlatGreyWithAnEmbossedCaption) {
  button.SetButtonStyle(3);
  button.SetCaption("&Save");
  button.SetEnabled(false);
  MoveTo(10, 10);  // no hover colours
  const ui::Color fill = Rgb(231, 231, 223), outline = Rgb(171, 171, 143), corner = Rgb(183, 183, 159);
  EXPECT_EQ(Pixel(30, 3), fill);
  EXPECT_EQ(Pixel(30, 1), fill);
  EXPECT_EQ(Pixel(0, 10), outline);
  EXPECT_EQ(Pixel(kW - 1, kH - 1), outline);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {1, kH - 2}, {kW - 2, 1}, {kW - 2, kH - 2}}) {
    EXPECT_EQ(Pixel(x, y), corner) << x << "," << y;
  }

  backend.ClearDrawnTexts();
  button.Refresh();
  const auto& texts = backend.DrawnTexts();
  ASSERT_EQ(texts.size(), 2u);
  // "Save" is 24 x 13 pixels (26 wide with its margins), centred in the
  // 52 x 12 content area that starts at (4, 4).
  EXPECT_EQ(texts[0].text, "Save");
  EXPECT_EQ(texts[0].color, controls::TranslateColor(0x80000014));
  EXPECT_EQ(texts[1].color, controls::TranslateColor(0x80000010));
  EXPECT_EQ(texts[1].x, 18);
  EXPECT_EQ(texts[1].y, 4);
  EXPECT_EQ(texts[0].x, texts[1].x + 1);
  EXPECT_EQ(texts[0].y, texts[1].y + 1);
}

// BackColor (100, 100, 96) gives the face base B = (148, 148, 120); row i of
// 20 is shaded by 25 / 20 * i, rounded half to even.
TEST_F(TarvelButtonTest, GradientFaceDarkensDownwardsAndHoverAddsItsRing) {
  button.SetButtonStyle(3);
  button.SetBackColor(Rgb(100, 100, 96));
  const ui::Color rim = controls::TranslateColor(0x80000015);
  EXPECT_EQ(Pixel(10, 6), Rgb(140, 140, 115));   // n = 7.5 -> 8
  EXPECT_EQ(Pixel(10, 10), Rgb(136, 136, 112));  // n = 12.5 -> 12
  EXPECT_EQ(Pixel(10, 1), Rgb(164, 164, 130));   // top edge, B + 16
  EXPECT_EQ(Pixel(10, kH - 2), Rgb(100, 100, 90));  // bottom edge, B - 48
  EXPECT_EQ(Pixel(0, 0), rim);
  EXPECT_EQ(Pixel(kW - 2, kH - 2), rim);

  MoveTo(10, 10);  // the built-in hover colour V = (225, 153, 71)
  EXPECT_EQ(Pixel(1, 10), Rgb(225, 153, 71));
  EXPECT_EQ(Pixel(10, 1), Rgb(255, 243, 104));      // V + 90
  EXPECT_EQ(Pixel(10, 2), Rgb(255, 188, 84));       // V + 35
  EXPECT_EQ(Pixel(2, 10), Rgb(245, 173, 78));       // V + 20
  EXPECT_EQ(Pixel(10, kH - 2), Rgb(185, 113, 56));  // V - 40
  EXPECT_EQ(Pixel(10, 10), Rgb(136, 136, 112)) << "the face stays";

  button.SetXPDefaultColors(false);
  button.SetXPColor_Hover(0x0100000D);  // system colour 13, the highlight
  EXPECT_EQ(Pixel(1, 10), Rgb(0, 120, 215));
}

// Rings k = 2, 1, 0 from BackColor (100, 100, 96), each 8 darker or lighter
// than the one inside it; ring 0 runs along the edge.
TEST_F(TarvelButtonTest, BevelRingsStepAwayFromTheFace) {
  button.SetButtonStyle(0);
  button.SetBackColor(Rgb(100, 100, 96));
  button.SetBEVEL(2);
  struct Case {
    bool pressed;
    int x, y;
    ui::Color expected;
  };
  const Case table[] = {
      {false, 10, 0, Rgb(124, 124, 120)},      // raised: light top edge of ring 0
      {false, 0, 10, Rgb(124, 124, 120)},      // and left edge
      {false, kW - 1, 10, Rgb(76, 76, 84)},    // dark ring 0
      {false, kW - 3, 10, Rgb(92, 92, 92)},    // dark ring 2
      {true, 10, 0, Rgb(76, 76, 84)},          // sunken: dark top edge
      {true, kW - 1, 10, Rgb(124, 124, 120)},  // light ring
  };
  for (const Case& c : table) {
    SCOPED_TRACE(testing::Message() << c.pressed << " " << c.x << "," << c.y);
    if (c.pressed) Down(10, 10);
    EXPECT_EQ(Pixel(c.x, c.y), c.expected);
    Up(10, 10);
  }
}

TEST_F(TarvelButtonTest, PictureAndCaptionAreLaidOutByPosition) {
  button.Move(0, 0, 100 * kTwips, 60 * kTwips);  // content area 92 x 52
  struct Case {
    const char* name;
    const char* caption;
    const char* picture;
    int position;
    std::optional<Box> picture_, caption_;
  };
  // "OK" is 12 x 13 pixels, 14 wide with its margins; pictures take 32 x 32.
  const Case table[] = {
      {"no picture", "OK", "", 1, std::nullopt, Box{43, 23, 14, 13}},
      {"no caption", "", "p.bmp", 1, Box{34, 14, 32, 32}, std::nullopt},
      {"above", "OK", "p.bmp", 0, Box{34, 5, 32, 32}, Box{43, 41, 14, 13}},
      {"left", "OK", "p.bmp", 1, Box{25, 14, 32, 32}, Box{61, 23, 14, 13}},
      {"right", "OK", "p.bmp", 2, Box{43, 14, 32, 32}, Box{25, 23, 14, 13}},
      {"below", "OK", "p.bmp", 3, Box{34, 22, 32, 32}, Box{43, 5, 14, 13}},
      // 108 pixels wrap within 90: "Free up memory" (84) over "now".
      {"wrapped", "Free up memory now", "", 1, std::nullopt, Box{7, 17, 86, 26}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    button.SetCaption(c.caption);
    button.SetPicture(c.picture);
    button.SetPicturePosition(c.position);
    const TarvelButton::Layout layout = button.ComputeLayout();
    EXPECT_EQ(layout.picture, c.picture_);
    EXPECT_EQ(layout.caption, c.caption_);
  }
}

TEST_F(TarvelButtonTest, CaptionLinesAreCentredAndMoveWhilePressedExceptInStyle2) {
  button.Move(0, 0, 100 * kTwips, 60 * kTwips);
  button.SetCaption("Free up memory now");
  const auto drawnAt = [this] {
    std::vector<std::string> at;
    for (const auto& text : backend.DrawnTexts()) {
      at.push_back(text.text + " " + std::to_string(text.x) + "," + std::to_string(text.y));
    }
    backend.ClearDrawnTexts();
    return at;
  };
  backend.ClearDrawnTexts();
  button.Refresh();
  EXPECT_EQ(drawnAt(), (std::vector<std::string>{"Free up memory 8,17", "now 41,30"}));

  Down(10, 10);  // style 2, the default
  EXPECT_EQ(drawnAt(), (std::vector<std::string>{"Free up memory 8,17", "now 41,30"}));
  Up(10, 10);
  button.SetButtonStyle(3);
  drawnAt();
  Down(10, 10);
  EXPECT_EQ(drawnAt(), (std::vector<std::string>{"Free up memory 9,18", "now 42,31"}));
}

TEST_F(TarvelButtonTest, SizeIsAtLeastTenPixelsAndStyle3CutsTheCorners) {
  button.Move(0, 0, 5 * kTwips, 30 * kTwips);
  EXPECT_EQ(button.Width(), 10 * kTwips);
  EXPECT_EQ(button.Image().Width(), 10);
  EXPECT_TRUE(button.CutPixels().empty());

  button.SetButtonStyle(3);
  const std::vector<ui::PixelPoint> cut = button.CutPixels();
  const std::vector<ui::PixelPoint> expected = {{0, 0},  {1, 0},  {0, 1},  {9, 0},  {8, 0},  {9, 1},
                                                {0, 29}, {1, 29}, {0, 28}, {9, 29}, {8, 29}, {9, 28}};
  EXPECT_EQ(cut, expected);
}

TEST_F(TarvelButtonTest, FocusShowsADottedRectangleInsetByFourButNotInStyle3) {
  EXPECT_EQ(button.FocusRect(), (Box{4, 4, kW - 8, kH - 8}));
  const ui::Color face = Pixel(4, 4);
  button.RaiseGotFocus();
  EXPECT_EQ(Pixel(4, 4), face ^ 0xFFFFFF);
  EXPECT_EQ(Pixel(5, 4), face);
  EXPECT_EQ(Pixel(3, 3), face);

  button.SetButtonStyle(3);
  EXPECT_EQ(Pixel(1, 10), Rgb(140, 170, 230)) << "the focus ring instead";
  button.RaiseLostFocus();
  EXPECT_FALSE(button.Focused());
}

}  // namespace
