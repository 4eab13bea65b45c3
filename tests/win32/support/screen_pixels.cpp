/*
 * Reads a window's client area pixel by pixel through the screen's device context at the window's
 * screen position. Colours are compared channel by channel within a tolerance.
 */
#include "support/screen_pixels.h"

#include <cstdlib>

namespace quillon_test {

std::vector<COLORREF> ScreenPixels(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  if (!screen) return pixels;
  for (int y = 0; y < area.bottom; ++y)
    for (int x = 0; x < area.right; ++x) pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
  ReleaseDC(nullptr, screen);
  return pixels;
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

}  // namespace quillon_test
