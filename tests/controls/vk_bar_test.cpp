// The gradient bar: range rules, event order, label text and the pixels it paints.
#include "controls/vk_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

using controls::vkBar;
using ui::headless::HeadlessBackend;

// Minimal form that owns the one bar under test; the bar is built with the form as its parent and
// is reached through `vkBar1`.
class BarForm : public ui::Form {
 public:
  BarForm() : ui::Form("BarForm") {}
  vkBar vkBar1{*this, "vkBar1"};
};

class VkBarTest : public ::testing::Test {
 protected:
  // Every event writes a line such as "Change 50->100" into `events`, so a test can check both
  // which events fired and their order with one vector comparison.
  VkBarTest() {
    bar.OnChange = [this](double o, double n) { Log("Change", o, n); };
    bar.OnInteractionComplete = [this](double o, double n) { Log("InteractionComplete", o, n); };
    bar.OnValueIsMin = [this](double v) { events.push_back("ValueIsMin " + Num(v)); };
    bar.OnValueIsMax = [this](double v) { events.push_back("ValueIsMax " + Num(v)); };
  }

  // 102 x 22 pixels: with the one-pixel frame the surface is 100 x 20 at (1, 1).
  void MakeSurface100x20() {
    // Move takes 15 units per pixel, so 102 * 15 gives the 102-pixel width. Setting Min before Max
    // keeps the range valid at each step. Label mode 0 shows no text, so pixel checks never land
    // on a glyph.
    bar.Move(0, 0, 102 * 15, 22 * 15);
    bar.SetMin(0);
    bar.SetMax(100);
    bar.SetDisplayLabel(0);
  }
  // Skips the one-pixel frame and uses a row stride of 102; for example, surface (0, 0) reads
  // pixel 1 * 102 + 0 + 1 = 103.
  ui::Color SurfacePixel(int x, int y) const { return ui::Canvas::FromPixel(bar.Image().Pixels()[(y + 1) * 102 + x + 1]); }

  // Truncates toward zero, so a value of 40.3 is logged as "40".
  static std::string Num(double v) { return std::to_string(static_cast<int>(v)); }
  void Log(const char* name, double o, double n) { events.push_back(std::string(name) + " " + Num(o) + "->" + Num(n)); }

  HeadlessBackend backend;
  BarForm form;
  vkBar& bar = form.vkBar1;
  std::vector<std::string> events;
};

// The default percentage is measured from Min, so a value of 50 in the range 1..100 is not 50 %.
TEST_F(VkBarTest, NewBarTakesTheDefaults) {
  EXPECT_EQ(bar.Min(), 1);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Value(), 50);
  EXPECT_EQ(bar.Decimals(), 2);
  EXPECT_EQ(bar.Alignment(), 5);
  EXPECT_EQ(bar.GradientMode(), 2);
  EXPECT_EQ(bar.BorderColor(), 0xFF8080u);
  EXPECT_EQ(bar.ForeColor(), 0x404040u);
  EXPECT_EQ(bar.LeftColor(), 0xC85A21u);
  EXPECT_EQ(bar.RightColor(), 0xE4C6B5u);
  EXPECT_TRUE(bar.DisplayBorder());
  EXPECT_EQ(bar.LabelText(), "49.49 %") << "100 x 49 / 99 rounded to two decimals";
}

// The limit events fire only after Change, and only when the stored value sits exactly on a bound.
// Change fires even when the new value equals the old one.
TEST_F(VkBarTest, SettingTheValueClampsThenRaisesChangeThenTheLimitEvents) {
  struct Case {
    double set;
    double stored;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {150, 100, {"Change 50->100", "ValueIsMax 100"}},
      {-5, 1, {"Change 50->1", "ValueIsMin 1"}},
      {50, 50, {"Change 50->50"}},
      {100, 100, {"Change 50->100", "ValueIsMax 100"}},
  };
  for (const Case& c : cases) {
    // Each case starts from 50, and the log is cleared after that reset so the reset's own events
    // are left out.
    bar.SetValue(50);
    events.clear();
    bar.SetValue(c.set);
    EXPECT_EQ(bar.Value(), c.stored) << c.set;
    EXPECT_EQ(events, c.events) << c.set;
  }
}

// Max must end up strictly above Min (1 here). Both equal and lower values are dropped without
// effect, and a fractional maximum is accepted.
TEST_F(VkBarTest, MaximumNotAboveMinimumIsIgnored) {
  bar.SetMax(1);
  EXPECT_EQ(bar.Max(), 100);
  bar.SetMax(0.5);
  EXPECT_EQ(bar.Max(), 100);
  bar.SetMax(1.5);
  EXPECT_EQ(bar.Max(), 1.5);
}

// Decimals are clamped to the range 0..22 instead of being rejected.
TEST_F(VkBarTest, DecimalsAreKeptWithinWhatRoundingTakes) {
  bar.SetDecimals(30);
  EXPECT_EQ(bar.Decimals(), 22);
  bar.SetDecimals(-1);
  EXPECT_EQ(bar.Decimals(), 0);
}

TEST_F(VkBarTest, LabelTextPerModeRoundsHalfToEven) {
  struct Case {
    int mode;
    double min, max, value;
    int decimals;
    std::string text;
  };
  const Case cases[] = {
      {1, 0, 100, 12.5, 0, "12 %"},   // half goes to the even neighbour
      {1, 0, 100, 13.5, 0, "14 %"},
      {1, 0, 8, 1, 1, "12.5 %"},
      {2, 0, 100, 2.5, 0, "2"},
      {2, 0, 100, 7.125, 2, "7.12"},
      {3, 0, 1024, 512.75, 1, "512.8/1024"},
      {0, 0, 100, 40, 2, ""},
      {1, 0, 0.5, 0, 2, "0 %"},
  };
  for (const Case& c : cases) {
    // The value is set after the new range because it is clamped against the range in force at
    // that moment; 512.75 set under the previous Max of 8 would be stored as 8. Each Max here is
    // above the Min just set, so no SetMax call is dropped.
    bar.SetDisplayLabel(c.mode);
    bar.SetMin(c.min);
    bar.SetMax(c.max);
    bar.SetValue(c.value);
    bar.SetDecimals(c.decimals);
    EXPECT_EQ(bar.LabelText(), c.text) << c.mode << " " << c.value;
  }
}

// Unlike SetMax, SetMin accepts a minimum equal to the maximum. The drawn-text log is cleared
// first so that only the redraw caused by SetValue is inspected.
TEST_F(VkBarTest, EmptyRangeDrawsOnlyTheBackground) {
  MakeSurface100x20();
  bar.SetDisplayLabel(1);
  bar.SetMin(100);  // the minimum may meet the maximum; a progress run of 0 blocks does that
  backend.ClearDrawnTexts();
  bar.SetValue(100);
  EXPECT_EQ(SurfacePixel(0, 0), bar.BackColorBottom());
  EXPECT_EQ(bar.LabelText(), "");
  EXPECT_TRUE(backend.DrawnTexts().empty());
}

// In gradient mode 2 the gradient spans the whole surface, so column 50 gets the midpoint colour.
// In mode 1 it is stretched over the fill alone, so the midpoint moves to column 25 and column 50
// gets the right colour.
TEST_F(VkBarTest, FillCoversItsShareOfTheWidthInEitherGradientMode) {
  MakeSurface100x20();
  bar.SetLeftColor(ui::Rgb(0, 0, 0));
  bar.SetRightColor(ui::Rgb(200, 100, 0));
  bar.SetValue(50);  // fill width 50.0001: columns 0 to 50
  // The background is sampled, not hard-coded, because it changes from row to row; row 10 matches
  // the rows compared below.
  const ui::Color background = SurfacePixel(99, 10);

  EXPECT_EQ(SurfacePixel(0, 10), ui::Rgb(0, 0, 0));
  EXPECT_EQ(SurfacePixel(50, 0), ui::Rgb(100, 50, 0)) << "mode 2: the left half of the whole gradient";
  EXPECT_EQ(SurfacePixel(50, 19), ui::Rgb(100, 50, 0));
  EXPECT_EQ(SurfacePixel(51, 10), background);

  bar.SetGradientMode(1);
  EXPECT_EQ(SurfacePixel(25, 10), ui::Rgb(100, 50, 0)) << "other modes squeeze the gradient into the fill";
  EXPECT_EQ(SurfacePixel(50, 10), ui::Rgb(200, 100, 0));
  EXPECT_EQ(SurfacePixel(51, 10), background);

  // Raw pixel 0 lies outside the surface, on the frame's top-left corner.
  EXPECT_EQ(ui::Canvas::FromPixel(bar.Image().Pixels()[0]), bar.BorderColor()) << "the frame";
}

// Row r of the background lies r/20 of the way from BackColorBottom to BackColorTop. Row 10 gives
// 200 * 10 / 20 = 100, and row 19 gives 200 * 19 / 20 = 190. Column 80 keeps the sample away from
// the fill.
TEST_F(VkBarTest, BackgroundRunsFromBottomColourAtTheTopToTopColourBelow) {
  MakeSurface100x20();
  bar.SetBackColorBottom(ui::Rgb(0, 0, 0));
  bar.SetBackColorTop(ui::Rgb(200, 40, 100));
  bar.SetValue(0);  // leaves a one-pixel fill at column 0 only
  EXPECT_EQ(SurfacePixel(80, 0), ui::Rgb(0, 0, 0));
  EXPECT_EQ(SurfacePixel(80, 10), ui::Rgb(100, 20, 50));
  EXPECT_EQ(SurfacePixel(80, 19), ui::Rgb(190, 38, 95));
}

// The alignments follow a 3 x 3 grid: 1 is top-left, 5 is centre, 8 is bottom-centre and 9 is
// bottom-right. The offsets are added afterwards. For example, centre gives x = (100 - 12) / 2 + 3
// = 47 and y = (20 - 13) / 2 - 1 = 2.
TEST_F(VkBarTest, LabelIsPlacedByAlignmentAndOffsets) {
  MakeSurface100x20();
  bar.SetDisplayLabel(2);
  bar.SetDecimals(0);
  bar.SetOffSetX(3);
  bar.SetOffSetY(-1);
  bar.SetValue(42);  // "42": 12 x 13 pixels with the test font
  struct Case {
    int alignment, x, y;
  };
  for (const Case& c : {Case{1, 3, -1}, Case{5, 47, 2}, Case{9, 91, 6}, Case{8, 47, 6}}) {
    backend.ClearDrawnTexts();
    // Changing the alignment alone is expected to repaint and draw the label exactly once.
    bar.SetAlignment(c.alignment);
    ASSERT_EQ(backend.DrawnTexts().size(), 1u);
    EXPECT_EQ(backend.DrawnTexts()[0].x, c.x) << c.alignment;
    EXPECT_EQ(backend.DrawnTexts()[0].y, c.y) << c.alignment;
    EXPECT_EQ(backend.DrawnTexts()[0].text, "42");
  }
}

// After Load, SetMin and SetForeColor are expected to leave the canvas sync count unchanged.
// LeftColor, BorderColor and Value are each expected to add exactly one sync.
TEST_F(VkBarTest, OnlyPictureChangesRedraw) {
  form.Load();
  const auto redraws = [&] { return backend.SyncCount(bar, ui::Prop::Canvas); };
  const int before = redraws();
  bar.SetMin(0);
  bar.SetForeColor(ui::Rgb(1, 2, 3));
  EXPECT_EQ(redraws(), before);
  bar.SetLeftColor(ui::Rgb(1, 2, 3));
  bar.SetBorderColor(ui::Rgb(1, 2, 3));
  bar.SetValue(10);
  EXPECT_EQ(redraws(), before + 3);
  EXPECT_EQ(bar.Image().GetPixel(0, 0), ui::Rgb(1, 2, 3)) << "the frame";
}

// With 0 decimals, 40 and 40.3 fill the same columns and both read "40 %", so no sync is pushed.
// The value 41 changes both the fill and the label.
TEST_F(VkBarTest, ANewValueThatLooksTheSameDrawsNothing) {
  MakeSurface100x20();
  bar.SetDisplayLabel(1);  // the percentage, with no decimals
  bar.SetDecimals(0);
  form.Load();
  bar.SetValue(40);
  const auto redraws = [&] { return backend.SyncCount(bar, ui::Prop::Canvas); };
  const int before = redraws();
  bar.SetValue(40.3);  // the same column filled, the same "40 %"
  EXPECT_EQ(redraws(), before);
  EXPECT_EQ(bar.Value(), 40.3) << "the value itself is kept";
  bar.SetValue(41);  // one more column and another label
  EXPECT_EQ(redraws(), before + 1);
}

// `moveTo` adds 1 to the surface column to get past the frame and scales by 15. The y position of
// 150 is pixel row 10. A move counts only when interaction is enabled and the pressed buttons
// match the chosen one.
TEST_F(VkBarTest, DraggingWithTheChosenButtonSetsTheValue) {
  MakeSurface100x20();
  const auto moveTo = [&](int buttons, int surfaceX) { bar.MouseMoved(buttons, (surfaceX + 1) * 15, 150); };
  moveTo(1, 40);
  EXPECT_EQ(bar.Value(), 50) << "not interactive";

  bar.SetInteractiveControl(true);
  bar.SetInteractiveButton(2);
  moveTo(1, 40);
  EXPECT_EQ(bar.Value(), 50) << "the wrong button";

  events.clear();
  moveTo(2, 40);
  EXPECT_EQ(bar.Value(), 40);
  moveTo(2, 99);
  EXPECT_EQ(bar.Value(), 100) << "the last column is the maximum";
  // InteractionComplete is raised before Change, and the limit event comes last.
  EXPECT_EQ(events, (std::vector<std::string>{"InteractionComplete 50->40", "Change 50->40",
                                              "InteractionComplete 40->100", "Change 40->100", "ValueIsMax 100"}));
  // A position left of the surface clamps to Min, which is 0 here.
  moveTo(2, -30);
  EXPECT_EQ(bar.Value(), 0) << "clamped to the surface";
}

}  // namespace
