// The colour converter's notations and the magnifier's copy rectangle.
#include <gtest/gtest.h>

#include "skineditor/colour_convert.h"
#include "skineditor/magnifier.h"

namespace {

using skineditor::RgbTexts;

TEST(ColourConverter, DecimalToPartsAndWebText) {
  const RgbTexts parts = skineditor::RgbOf(16711680);
  EXPECT_EQ(parts, (RgbTexts{"0", "0", "255"}));
  EXPECT_EQ(skineditor::WebTextOf(parts), "0000FF");
}

struct WebCase {
  std::string text;
  std::int32_t colour;
};

class WebTexts : public testing::TestWithParam<WebCase> {};

TEST_P(WebTexts, SetGivesTheColourNumber) {
  EXPECT_EQ(skineditor::ColourOfWebText(GetParam().text), GetParam().colour) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, WebTexts,
                         testing::Values(WebCase{"#FF8000", 33023}, WebCase{"FF8000", 33023}, WebCase{"FF80", 0},
                                         WebCase{"#FF800012", 33023}, WebCase{"0000ff", 16711680},
                                         WebCase{"ZZ8000", 32768}, WebCase{"", 0}, WebCase{"#", 0}));

struct RgbCase {
  RgbTexts parts;
  std::optional<std::int32_t> colour;
  std::optional<std::string> web;
};

class RgbFields : public testing::TestWithParam<RgbCase> {};

TEST_P(RgbFields, GiveTheColourAndTheWebText) {
  const RgbCase& c = GetParam();
  EXPECT_EQ(skineditor::ColourOfRgb(c.parts), c.colour);
  EXPECT_EQ(skineditor::WebTextOf(c.parts), c.web);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RgbFields,
    testing::Values(RgbCase{{"255", "128", "0"}, 33023, "FF8000"},
                    // Red is cut to 255 in the number; the web text keeps its three digits.
                    RgbCase{{"300", "0", "0"}, 255, "12C0000"}, RgbCase{{"5", "10", "15"}, 985605, "050A0F"},
                    RgbCase{{"x", "0", "0"}, std::nullopt, std::nullopt},
                    RgbCase{{"40000", "0", "0"}, std::nullopt, std::nullopt}));

TEST(Eyedropper, ShowsHashAndSixDigits) { EXPECT_EQ(skineditor::HashWebText(5), "#050000"); }

TEST(Magnifier, CopiesTheRectangleAroundTheCursor) {
  // A 150 x 150 box takes a 15 x 15 area centred on the cursor.
  EXPECT_EQ(skineditor::ZoomCopyFor(150, 150, 500, 400), (skineditor::ZoomCopy{493, 393, 15, 15, 150, 150}));
  // A box that is no multiple of the zoom takes one pixel more and overfills.
  EXPECT_EQ(skineditor::ZoomCopyFor(155, 120, 0, 0), (skineditor::ZoomCopy{-7, -6, 16, 12, 160, 120}));
}

}  // namespace
