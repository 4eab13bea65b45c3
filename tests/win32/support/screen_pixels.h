#pragma once
// A window's pixels as the screen shows them now. Another program's window
// gives no device context of its own to read, so the screen's is read.
#include <windows.h>

#include <vector>

namespace quillon_test {

// Every pixel of `window`'s client area, row by row; empty when the screen
// cannot be read.
std::vector<COLORREF> ScreenPixels(HWND window);

// The two colours differ by no more than `tolerance` in each channel.
bool Near(COLORREF a, COLORREF b, int tolerance);

}  // namespace quillon_test
