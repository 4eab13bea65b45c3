#pragma once
// What every window of the backend shares: the screen's metrics, the cached
// brushes and fonts, the tooltip window, the timer window and canvas text.
#include <windows.h>

#include <memory>

#include "platform/win32/handles.h"
#include "ui/app.h"
#include "ui/types.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/gdi_text_renderer.h"
#include "ui/win32/timers.h"
#include "ui/win32/tool_tips.h"
#include "ui/widget.h"

namespace ui::win32 {

// A colour as GDI takes it, system colours looked up.
inline COLORREF ToColorRef(ui::Color color) { return static_cast<COLORREF>(ui::ResolveColor(color)); }

class Toolkit {
 public:
  Toolkit();

  // The desktop's scale, fixed for the program's life: where forms stand,
  // the screen's twips, and the scale of a window not made yet.
  ui::DpiScale ScreenScale() const { return screenScale_; }
  // The scale `window` is shown at: its monitor's under per-monitor
  // awareness, the desktop's on a Windows without it.
  ui::DpiScale WindowScale(HWND window) const;
  // The notification area's icon size as a scale of the 16-pixel icon.
  ui::DpiScale TrayIconScale() const;
  // A rectangle in twips as pixels: the size as a canvas control counts
  // it, so a window and its image always have the same size.
  static RECT PixelBounds(ui::DpiScale scale, int left, int top, int width, int height);

  HBRUSH Brush(ui::Color color) { return gdi_.Brush(ToColorRef(color)); }
  HFONT Font(const ui::Font& font, ui::DpiScale scale) { return gdi_.Font(font, scale.dpi); }
  ToolTips& Tips() { return tips_; }
  TimerWindow& Timers() { return timers_; }
  GdiTextRenderer& Text() { return text_; }

  // Child window ids: non-zero, and never IDOK or IDCANCEL.
  UINT_PTR NextChildId();

  // A hidden window that owns the forms kept out of the task bar: Windows
  // gives no button to an owned window.
  HWND TaskbarlessOwner();

  // The hourglass over every window of the program, on or off.
  void ShowBusyCursor(bool busy);
  // Answers WM_SETCURSOR for `window`, whose widget asks for its pointer:
  // true when the cursor was set (the hourglass wins while the program is busy).
  bool SetCursorFor(HWND window, const ui::Widget& widget, WPARAM wparam, LPARAM lparam);
  // While the mouse is captured no WM_SETCURSOR comes: a pointer that
  // `window`'s widget asks for then shows at once when the capture is
  // inside `window`.
  void ShowPointerDuringCapture(HWND window, const ui::Widget& widget);

 private:
  HCURSOR CursorOf(const ui::Widget& widget);

  // The common controls and our window classes exist before any window is made.
  struct Startup {
    Startup();
  } startup_;
  ui::DpiScale screenScale_;
  using DpiOfWindow = UINT(WINAPI*)(HWND);
  DpiOfWindow dpiOfWindow_;
  GdiCache gdi_;
  GdiTextRenderer text_{gdi_};
  ToolTips tips_;
  TimerWindow timers_;
  UINT_PTR nextChildId_ = 0;
  struct OwnerWindow {
    HWND handle = nullptr;
    OwnerWindow() = default;
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    ~OwnerWindow();
  } owner_;
  bool busy_ = false;
  // The last custom pointer made, for the picture it was made from.
  std::shared_ptr<const ui::PointerPicture> cursorPicture_;
  platform::win32::UniqueIcon customCursor_;
};

}  // namespace ui::win32
