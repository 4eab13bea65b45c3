/*
 * Feeds ActionKeys::OnKey series of key events and checks which ones answer an action. Each event
 * carries the modifier states that KeyStateIsDown reads from raw key-state words. Only Left Ctrl
 * with Left Alt, and Right Alt up, makes a chord that acts. A bare "pressed since" bit does not
 * count as down. A key held down or repeated acts once, until it or the chord is let go. Letters
 * can be chosen by the user, and digits and keypad digits give the four quick entries.
 */
#include "optimizer/action_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace optimizer {
namespace {

using platform::KeyEvent;

// Key states as the system reports them: down now, only "went down since the
// last question" (stale), both, or up.
constexpr std::uint16_t kDown = 0x8000, kStale = 0x0001, kDownAndStale = 0x8001, kUp = 0;

// One key event with the raw state of Left Ctrl, Left Alt and Right Alt at that moment.
struct Step {
  int key;
  bool pressed;
  std::uint16_t leftControl, leftAlt, rightAlt;
};

// By default Left Ctrl and Left Alt are down and Right Alt is up: the chord that acts.
Step Press(int key, std::uint16_t leftControl = kDown, std::uint16_t leftAlt = kDown, std::uint16_t rightAlt = kUp) {
  return {key, true, leftControl, leftAlt, rightAlt};
}
Step Release(int key, std::uint16_t leftControl = kDown, std::uint16_t leftAlt = kDown,
             std::uint16_t rightAlt = kUp) {
  return {key, false, leftControl, leftAlt, rightAlt};
}

// letters is empty unless a case sets it. The LettersChosenByUser case passes {'Q', 'W'}.
struct ChordCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<ActionKey> expected;
  ActionLetters letters{};
};

class ActionKeysTest : public testing::TestWithParam<ChordCase> {};

// Each step becomes a KeyEvent, and every action answered is collected in order. Cases with no
// action expect an empty list.
TEST_P(ActionKeysTest, AnswersOneActionPerChord) {
  ActionKeys keys;
  std::vector<ActionKey> actions;
  for (const Step& step : GetParam().steps) {
    const KeyEvent event{step.key, step.pressed, platform::KeyStateIsDown(step.leftControl),
                         platform::KeyStateIsDown(step.leftAlt), platform::KeyStateIsDown(step.rightAlt)};
    if (const auto action = keys.OnKey(event, GetParam().letters)) actions.push_back(*action);
  }
  EXPECT_EQ(actions, GetParam().expected);
}

using enum ActionKey;
// Pressing a modifier's own key answers no action.
constexpr int kLeftControl = platform::vk::LeftControl, kLeftAlt = platform::vk::LeftAlt;

// In DWhileRStillDown the second D press follows no release of D, so it answers nothing. In
// KeypadDigits, keys 97 to 100 answer like '1' to '4', and 101, like '5', answers nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionKeysTest,
    testing::Values(
        ChordCase{"LeftCtrlLeftAlt", {Press('R'), Release('R')}, {Restore}},
        ChordCase{"RightAltNeverCounts", {Press('R', kDown, kUp, kDown), Release('R', kDown, kUp, kDown)}, {}},
        // AltGr+2 types "@" on many keyboards: Left Ctrl and Right Alt.
        ChordCase{"AltGr", {Press('2', kDown, kUp, kDown), Press('3', kDown, kUp, kDown)}, {}},
        ChordCase{"AltGrWithLeftAltToo", {Press('2', kDown, kDown, kDown)}, {}},
        ChordCase{"RightCtrl", {Press('R', kUp, kDown)}, {}},
        ChordCase{"StalePressedSinceBits", {Press('R', kStale, kStale), Press('D', kDown, kStale)}, {}},
        ChordCase{"DownAndStale", {Press('R', kDownAndStale, kDownAndStale)}, {Restore}},
        ChordCase{"KeyRepeat", {Press('D'), Press('D'), Press('D'), Release('D')}, {FreeUpNow}},
        ChordCase{"ReleaseNeverActs", {Release('R'), Release('1')}, {}},
        ChordCase{"ModifiersAreNoActionKeys", {Press(kLeftControl, kDown, kUp), Press(kLeftAlt)}, {}},
        // Modifiers up before the key; the next chord acts again.
        ChordCase{"ReleaseOrderModifiersFirst",
                  {Press('R'), Release(kLeftAlt, kDown, kUp), Release(kLeftControl, kUp, kUp),
                   Release('R', kUp, kUp), Press(kLeftControl, kDown, kUp), Press(kLeftAlt), Press('R')},
                  {Restore, Restore}},
        // The key's release went where the hook could not see it: once the
        // chord is let go, the key acts again.
        ChordCase{"LostReleaseHealsWhenTheChordIsLetGo",
                  {Press('R'), Release(kLeftAlt, kDown, kUp), Press(kLeftAlt), Press('R')},
                  {Restore, Restore}},
        // The caller never ran the first action (its post failed): the
        // keys are not dead afterwards.
        ChordCase{"AnActionThatNeverRanBlocksNothing", {Press('R'), Release('R'), Press('R')}, {Restore, Restore}},
        ChordCase{"RThenDHoldingCtrlAlt", {Press('R'), Release('R'), Press('D'), Release('D')}, {Restore, FreeUpNow}},
        ChordCase{"DWhileRStillDown", {Press('R'), Press('D'), Release('R'), Press('D')}, {Restore, FreeUpNow}},
        ChordCase{"LettersChosenByUser", {Press('R'), Press('Q'), Press('W')}, {Restore, FreeUpNow}, {'Q', 'W'}},
        ChordCase{"Digits",
                  {Press('1'), Release('1'), Press('2'), Release('2'), Press('3'), Release('3'), Press('4'),
                   Press('5')},
                  {Quick1, Quick2, Quick3, Quick4}},
        ChordCase{"KeypadDigits",
                  {Press(97), Release(97), Press(98), Release(98), Press(99), Release(99), Press(100), Press(101)},
                  {Quick1, Quick2, Quick3, Quick4}}),
    [](const testing::TestParamInfo<ChordCase>& info) { return std::string(info.param.name); });

// Once Close() has run, even the acting chord answers nothing.
TEST(ActionKeys, AnswersNothingOnceClosed) {
  ActionKeys keys;
  keys.Close();
  EXPECT_EQ(keys.OnKey(KeyEvent{'R', true, true, true, false}, {}), std::nullopt);
}

// Quick1 to Quick4 map to entries 0 to 3. Restore and FreeUpNow have no quick entry.
TEST(ActionKeys, QuickEntriesAreNumberedFromZero) {
  EXPECT_EQ(QuickEntryOf(ActionKey::Quick1), 0);
  EXPECT_EQ(QuickEntryOf(ActionKey::Quick4), 3);
  EXPECT_EQ(QuickEntryOf(ActionKey::Restore), std::nullopt);
  EXPECT_EQ(QuickEntryOf(ActionKey::FreeUpNow), std::nullopt);
}

}  // namespace
}  // namespace optimizer
