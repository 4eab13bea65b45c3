// The live tray icons' pictures: the number texts and where the bars and
// lines of the graph icons fall in the 16 x 16 pixels.
#include "monitor/tray_pictures.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ui/app.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

TEST(TrayPicturesTest, NumbersArePaddedToThreeCharactersAndLargeFreeMemoryShowsGigabytes) {
  const std::pair<std::int64_t, const char*> memory[] = {
      {7, "7  "},         {85, "85 "},       {512, "512"},       {999, "999"},         {1000, "1.0"},
      {1536, "1.5"},      {10188, "9.9"},    {10189, "10 "},     {10239, "10 "},       {10240, "10 "},
      {23244, "22 "},     {24106, "23 "},    {1023999, "999"},   {1024000, "1T "},     {1048576, "1T "},
      {3145728, "3T "}};
  for (const auto& [mb, text] : memory) EXPECT_EQ(monitor::FreeMemoryIconText(mb), text) << mb;
  EXPECT_EQ(monitor::FreeMemoryIconText(1536, common::NumberSeparators{".", ","}), "1,5");
  for (const auto& [cpu, text] : {std::pair{0, "0  "}, {42, "42 "}, {100, "100"}}) {
    EXPECT_EQ(monitor::CpuIconText(cpu), text) << cpu;
  }
}

class IconForm : public ui::Form {
 public:
  IconForm() : ui::Form("IconForm") {
    icon.Move(0, 0, 240, 240);
    icon.SetBorder(false);
    icon.SetBackColor(ui::Rgb(0, 0, 0));
    icon.SetForeColor(ui::Rgb(255, 255, 0));
  }
  ui::PictureBox icon{*this, "myoP"};
};

// Three digits fit the icon: a font too wide for them is drawn smaller, and
// a narrow text keeps the icon's own size.
TEST(TrayTextIconTest, ThreeDigitsAreDrawnSmallEnoughToFitTheIcon) {
  ui::headless::HeadlessBackend backend;
  IconForm form;
  form.icon.SetFont(ui::Font{"MS Serif", 8});
  struct Case {
    const char* text;
    bool shrinks;
  };
  for (const Case c : {Case{"100", true}, Case{"7  ", false}, Case{"85 ", false}}) {
    backend.ClearDrawnTexts();
    monitor::DrawIconText(form.icon, c.text);
    ASSERT_EQ(backend.DrawnTexts().size(), 1u) << c.text;
    const ui::Font& drawn = backend.DrawnTexts()[0].font;
    EXPECT_EQ(drawn.size < 8, c.shrinks) << c.text;
    if (c.shrinks) {
      EXPECT_LE(ui::MeasureText(form.icon, c.text, drawn).width, form.icon.Width()) << c.text;
    }
  }
}

struct GraphCase {
  const char* name;
  std::vector<int> newestFirst;
  double fullScale;
  bool bars;
  double span;  // lines only
  std::vector<std::pair<int, int>> lit, dark;  // pixels (x, y)
};

class TrayGraphIconTest : public ::testing::TestWithParam<GraphCase> {
 protected:
  ui::headless::HeadlessBackend backend;
  IconForm form;
};

TEST_P(TrayGraphIconTest, DrawsTheSamplesWhereTheyBelong) {
  const GraphCase& c = GetParam();
  monitor::History history(10);
  for (auto it = c.newestFirst.rbegin(); it != c.newestFirst.rend(); ++it) history.Push(*it);
  if (c.bars) {
    monitor::DrawIconBars(form.icon, history, c.fullScale);
  } else {
    monitor::DrawIconLines(form.icon, history, c.fullScale, c.span);
  }
  const ui::Canvas& image = form.icon.Image();
  for (auto [x, y] : c.lit) EXPECT_EQ(image.GetPixel(x, y), ui::Rgb(255, 255, 0)) << x << "," << y;
  for (auto [x, y] : c.dark) EXPECT_NE(image.GetPixel(x, y), ui::Rgb(255, 255, 0)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TrayGraphIconTest,
    ::testing::Values(
        // The newest bar stands at x = 220 twips (pixel 14) and reaches the top
        // (10 twips) at 100 %; the older ones, at 0 %, are only their base at
        // 215..220, 30 twips (2 pixels) apart.
        GraphCase{"CpuBars", {100, 0}, 100, true, 0, {{14, 1}, {14, 14}, {12, 14}, {10, 14}}, {{12, 10}, {11, 5}}},
        // Half the memory used: the bar's top is at 110 twips (pixel 7).
        GraphCase{"MemoryBars", {4096}, 8192, true, 0, {{14, 7}, {14, 12}}, {{14, 6}}},
        // All zero: a flat line at 220 twips (pixel 14) across the picture.
        GraphCase{"FlatLine", {}, 100, false, 220, {{1, 14}, {8, 14}, {15, 14}}, {{8, 13}}},
        // A full memory touches the top edge: 220 - 240 is held at 1 twip.
        GraphCase{"FullMemoryLine", {8192, 8192}, 8192, false, 240, {{15, 0}, {13, 0}}, {{13, 14}}}),
    [](const ::testing::TestParamInfo<GraphCase>& info) { return info.param.name; });

}  // namespace
