#include "optimizer/action_keys.h"

namespace optimizer {
namespace {

constexpr int kFirstDigit = '1';
constexpr int kFirstKeypadDigit = 97;  // keypad 1
constexpr ActionKey kQuickKeys[] = {ActionKey::Quick1, ActionKey::Quick2, ActionKey::Quick3, ActionKey::Quick4};

std::optional<ActionKey> ActionOf(int virtualKey, const ActionLetters& letters) {
  if (virtualKey == letters.restore) return ActionKey::Restore;
  if (virtualKey == letters.defrag) return ActionKey::FreeUpNow;
  for (int i = 0; i < 4; ++i) {
    if (virtualKey == kFirstDigit + i || virtualKey == kFirstKeypadDigit + i) return kQuickKeys[i];
  }
  return std::nullopt;
}

bool ChordHeld(const platform::KeyEvent& event) {
  return event.leftControlDown && event.leftAltDown && !event.rightAltDown;
}

}  // namespace

std::optional<int> QuickEntryOf(ActionKey key) {
  for (int i = 0; i < 4; ++i) {
    if (key == kQuickKeys[i]) return i;
  }
  return std::nullopt;
}

std::optional<ActionKey> ActionKeys::OnKey(const platform::KeyEvent& event, const ActionLetters& letters) {
  // A spent key is free again once it comes up, or once the chord is no
  // longer held (its release may have happened where the hook could not see
  // it, such as on the secure desktop).
  if (!ChordHeld(event) || (!event.pressed && event.virtualKey == spentKey_)) spentKey_ = 0;
  if (closed_ || !event.pressed || !ChordHeld(event)) return std::nullopt;
  const std::optional<ActionKey> action = ActionOf(event.virtualKey, letters);
  if (!action || event.virtualKey == spentKey_) return std::nullopt;
  spentKey_ = event.virtualKey;
  return action;
}

}  // namespace optimizer
