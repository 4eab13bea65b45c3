/*
 * Decides from one filtered key event, using its virtual-key code and modifier flags, whether the
 * lock swallows that event.
 */
#include "lock/key_rule.h"

namespace lock {
namespace {

constexpr int kTab = 9, kEscape = 27, kF4 = 115, kLeftWindows = 91, kRightWindows = 92;

}  // namespace

bool SwallowedWhileLocked(const platform::FilteredKey& key) noexcept {
  const bool control = key.leftControlDown || key.rightControlDown;
  switch (key.virtualKey) {
    case kTab:
    case kLeftWindows:
    case kRightWindows:
      return true;
    case kEscape:
      // Plain Esc passes; only Esc with Ctrl or Alt is kept back.
      return control || key.altDown;
    case kF4:
      return key.altDown;
    default:
      return false;
  }
}

}  // namespace lock
