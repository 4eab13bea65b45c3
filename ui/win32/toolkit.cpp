#include "ui/win32/toolkit.h"

#include <commctrl.h>

#include "platform/win32/handles.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

int ScreenDpi(int index) {
  platform::win32::WindowDc screen(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen.get(), index) : 0;
  return dpi > 0 ? dpi : 96;
}

}  // namespace

Toolkit::Startup::Startup() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES;
  InitCommonControlsEx(&controls);
  RegisterWindowClasses();
}

Toolkit::Toolkit()
    : dpiY_(ScreenDpi(LOGPIXELSY)),
      twipsPerPixelX_(1440 / ScreenDpi(LOGPIXELSX)),
      twipsPerPixelY_(1440 / dpiY_),
      gdi_(dpiY_) {}

RECT Toolkit::PixelBounds(int left, int top, int width, int height) const {
  const int x = PixelsX(left);
  const int y = PixelsY(top);
  return RECT{x, y, x + PixelsX(width), y + PixelsY(height)};
}

UINT_PTR Toolkit::NextChildId() {
  // Kept below the menu command ids and clear of IDOK and IDCANCEL, which
  // the dialog manager sends to a form for Enter and Esc.
  nextChildId_ = nextChildId_ % 0x0F00 + 1;
  return 0x0100 + nextChildId_;
}

}  // namespace ui::win32
