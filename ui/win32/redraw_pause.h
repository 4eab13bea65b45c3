#pragma once
// Keeps a window from drawing while it changes in several steps (a list's
// columns, a combo's entries), then has it drawn once, whole: no step shows,
// and no control scrolls stale pixels around in between.
#include <windows.h>

namespace ui::win32 {

class RedrawPause {
 public:
  explicit RedrawPause(HWND window)
      // A hidden window draws nothing anyway, and switching drawing back on
      // would make it visible.
      : window_((GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0 ? window : nullptr) {
    if (window_) SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
  }
  ~RedrawPause() {
    if (!window_) return;
    SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  HWND window_;
};

}  // namespace ui::win32
