// Twips and pixels at the common screen scales: one exact ratio, rounded
// once, and no drift when a layout goes to pixels and back.
#include <gtest/gtest.h>

#include "ui/types.h"

namespace {

struct ScaleCase {
  int dpi;
  int twips;
  int pixels;
};

class DpiScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(DpiScaleTest, TwipsBecomeTheNearestPixel) {
  const ScaleCase c = GetParam();
  const ui::DpiScale scale{c.dpi};
  EXPECT_EQ(scale.Pixels(c.twips), c.pixels);
  EXPECT_EQ(scale.Pixels(-c.twips), -c.pixels) << "a place left of or above the origin rounds alike";
}

// The main window (10515 x 7515 twips) and a graph (3750 x 1500) at each
// scale; 8.57 twips a pixel at 175 % used as 8 would give 1314 x 939.
INSTANTIATE_TEST_SUITE_P(
    CommonScales, DpiScaleTest,
    testing::Values(ScaleCase{96, 10515, 701}, ScaleCase{96, 7515, 501}, ScaleCase{96, 1000, 67},
                    ScaleCase{96, 7, 0}, ScaleCase{96, 8, 1}, ScaleCase{120, 10515, 876}, ScaleCase{120, 1000, 83},
                    ScaleCase{144, 10515, 1052}, ScaleCase{144, 7515, 752}, ScaleCase{144, 3750, 375},
                    ScaleCase{168, 10515, 1227}, ScaleCase{168, 7515, 877}, ScaleCase{168, 3750, 438},
                    ScaleCase{168, 1500, 175}, ScaleCase{192, 10515, 1402}, ScaleCase{192, 1000, 133}));

TEST(DpiScaleRoundTrip, PixelsComeBackAsTheyWereAndLayoutsDoNotDrift) {
  for (int dpi : {96, 120, 144, 168, 192}) {
    const ui::DpiScale scale{dpi};
    for (int pixels = -2000; pixels <= 4000; ++pixels) {
      ASSERT_EQ(scale.Pixels(scale.Twips(pixels)), pixels) << dpi << " dpi";
    }
    for (int twips = 0; twips <= 40000; twips += 7) {
      const int pixels = scale.Pixels(twips);
      // A size read back from the window and laid out again stays put.
      ASSERT_EQ(scale.Pixels(scale.Twips(pixels)), pixels) << dpi << " dpi, " << twips << " twips";
    }
  }
}

}  // namespace
