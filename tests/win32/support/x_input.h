#pragma once
// Keys and clicks on the X display Wine draws on, as a user at the keyboard
// and the mouse makes them: they come through Wine's input and the low-level
// hooks exactly as typed keys do, where SendInput enters behind the system's
// own handling of keys like the Windows key.
#include <string>

namespace quillon_test {

// True when the keys can be pressed so: under Wine, with xdotool installed.
bool XKeysAvailable();
// Presses and releases `chord` (xdotool's names: "alt+Tab", "super",
// "ctrl+shift+Escape"); true when xdotool ran to its end.
bool PressXKeys(const std::string& chord);
// A left click at a point of the screen, in pixels; true when xdotool ran
// to its end.
bool ClickXAt(int x, int y);

}  // namespace quillon_test
