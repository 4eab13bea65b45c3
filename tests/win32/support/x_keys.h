#pragma once
// Keys pressed on the X display Wine draws on, as a user at the keyboard
// presses them: they come through Wine's keyboard input and the low-level
// hooks exactly as typed keys do, where SendInput enters behind the system's
// own handling of keys like the Windows key.
#include <string>

namespace quillon_test {

// True when the keys can be pressed so: under Wine, with xdotool installed.
bool XKeysAvailable();
// Presses and releases `chord` (xdotool's names: "alt+Tab", "super",
// "ctrl+shift+Escape"); true when xdotool ran to its end.
bool PressXKeys(const std::string& chord);

}  // namespace quillon_test
