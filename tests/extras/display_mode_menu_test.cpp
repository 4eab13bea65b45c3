// The screen-mode lists: which modes are offered, how they read, which one
// carries the check mark.
#include "extras/display_mode_menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::DisplayMode;

// Turns a list into captions so that a whole list is compared in a single expectation.
std::vector<std::string> Captions(const std::vector<extras::ModeEntry>& list) {
  std::vector<std::string> captions;
  for (const auto& entry : list) captions.push_back(extras::ModeCaption(entry.mode));
  return captions;
}

// Only 16- and 32-bit modes of at least 640 x 480 are offered, so 639x480 and 640x479 are dropped.
// A repeated mode is listed once. The system order is kept rather than sorted, so 1280x1024x16
// comes before 1024x768x16.
TEST(DisplayModeMenuTest, OffersEachLargeEnough16And32BitModeOnceInSystemOrder) {
  const std::vector<DisplayMode> modes = {
      {640, 480, 8},    {640, 480, 16},   {800, 600, 32},  {800, 600, 32},  // a second refresh rate
      {1024, 768, 24},  {639, 480, 32},   {640, 479, 16},  {1024, 768, 32}, {1280, 1024, 16},
      {1024, 768, 16},  {1280, 1024, 32},
  };
  const extras::ModeLists lists = extras::BuildModeLists(modes, DisplayMode{1024, 768, 32});
  EXPECT_EQ(Captions(lists.bits16), (std::vector<std::string>{"640x480x16", "1280x1024x16", "1024x768x16"}));
  EXPECT_EQ(Captions(lists.bits32), (std::vector<std::string>{"800x600x32", "1024x768x32", "1280x1024x32"}));
}

// The check mark needs width, height and depth all to match. With no current mode, nothing is
// checked.
TEST(DisplayModeMenuTest, OnlyTheCurrentModeIsChecked) {
  const std::vector<DisplayMode> modes = {{1024, 768, 16}, {1024, 768, 32}, {1280, 800, 32}};
  const struct {
    std::optional<DisplayMode> current;
    std::vector<bool> checked16, checked32;
  } cases[] = {
      {DisplayMode{1024, 768, 32}, {false}, {true, false}},
      {DisplayMode{1024, 768, 16}, {true}, {false, false}},
      {DisplayMode{1280, 800, 32}, {false}, {false, true}},
      {std::nullopt, {false}, {false, false}},
  };
  for (const auto& c : cases) {
    const extras::ModeLists lists = extras::BuildModeLists(modes, c.current);
    std::vector<bool> checked16, checked32;
    for (const auto& entry : lists.bits16) checked16.push_back(entry.checked);
    for (const auto& entry : lists.bits32) checked32.push_back(entry.checked);
    EXPECT_EQ(checked16, c.checked16);
    EXPECT_EQ(checked32, c.checked32);
  }
}

// Parsing accepts exactly three numbers separated by "x". A missing part, an extra separator,
// letters or a minus sign give nullopt.
TEST(DisplayModeMenuTest, CaptionsReadBackIntoTheirModes) {
  EXPECT_EQ(extras::ModeCaption({1024, 768, 32}), "1024x768x32");
  EXPECT_EQ(extras::ParseModeCaption("1024x768x32"), (DisplayMode{1024, 768, 32}));
  EXPECT_EQ(extras::ParseModeCaption("1920x1080x16"), (DisplayMode{1920, 1080, 16}));
  for (const char* broken : {"---", "", "1024x768", "1024xx32", "ax768x32", "1024x768x32x", "-1x768x32"})
    EXPECT_EQ(extras::ParseModeCaption(broken), std::nullopt) << broken;
}

}  // namespace
