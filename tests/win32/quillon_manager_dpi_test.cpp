// QuillonManager at the screen scale its Wine was started with: the window
// and its graphs are their twips at that scale, and the section buttons'
// captions fit. The suite runs once more in a prefix of 144 DPI (150 %), where
// QUILLON_EXPECT_DPI says which scale it must find.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/running_program.h"
#include "ui/types.h"

namespace {

using namespace quillon_test;

// The normal layout: the window, and the CPU graph on the performance page.
constexpr int kWindowWidthTwips = 10520, kWindowHeightTwips = 7520;
constexpr int kGraphWidthTwips = 2000, kGraphHeightTwips = 800;

SIZE ClientSize(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  return SIZE{area.right - area.left, area.bottom - area.top};
}

SIZE WindowSize(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

UINT WindowDpi(HWND window) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  const auto dpiOf = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return dpiOf ? dpiOf(window) : 0;
}

// The caption's text in the button's own font is smaller than the button.
bool CaptionFits(HWND button) {
  const std::wstring caption = WindowText(button);
  const HDC dc = GetDC(button);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
  const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  if (old) SelectObject(dc, old);
  ReleaseDC(button, dc);
  const SIZE room = ClientSize(button);
  return text.cx > 0 && text.cx < room.cx && text.cy < room.cy;
}

TEST(QuillonManagerDpi, TheWindowAndItsGraphAreTheirTwipsAtTheScreensScale) {
  RunningProgram program;
  const HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  const UINT dpi = WindowDpi(main);
  if (dpi == 0) GTEST_SKIP() << "this Windows has no GetDpiForWindow";
  if (const char* expected = std::getenv("QUILLON_EXPECT_DPI")) {
    ASSERT_EQ(dpi, static_cast<UINT>(std::atoi(expected))) << "the prefix's LogPixels did not reach the program";
  }
  const ui::DpiScale scale{static_cast<int>(dpi)};
  // 701 x 501 at 96 DPI, 1052 x 752 at 144.
  const SIZE window = WindowSize(main);
  EXPECT_EQ(window.cx, scale.Pixels(kWindowWidthTwips));
  EXPECT_EQ(window.cy, scale.Pixels(kWindowHeightTwips));
  const HWND graph = FindControl(main, L"Picture2(0)");
  ASSERT_NE(graph, nullptr);
  const SIZE graphSize = ClientSize(graph);
  EXPECT_EQ(graphSize.cx, scale.Pixels(kGraphWidthTwips));
  EXPECT_EQ(graphSize.cy, scale.Pixels(kGraphHeightTwips));
  for (int section = 0; section <= 11; ++section) {
    const HWND button = FindControl(main, L"ButtonsLbl(" + std::to_wstring(section) + L")");
    if (button && IsWindowVisible(button)) {
      EXPECT_TRUE(CaptionFits(button)) << WindowText(button);
    }
  }
}

}  // namespace
