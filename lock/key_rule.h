#pragma once
// The keys the lock keeps from every program: those that switch to another
// window, open the Start menu or the Task Manager, or close the lock.
#include "platform/key_filter.h"

namespace lock {

// Swallowed: Tab in any combination (Alt+Tab, Ctrl+Alt+Tab), Esc with Ctrl
// or Alt (Ctrl+Esc, Ctrl+Shift+Esc, Alt+Esc), both Windows keys, and F4 with Alt. Press and release alike, so no half of a
// chord reaches the shell. Everything else passes, so the password can be
// typed.
bool SwallowedWhileLocked(const platform::FilteredKey& key) noexcept;

}  // namespace lock
