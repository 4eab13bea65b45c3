#include "ui/win32/toolkit.h"

#include <commctrl.h>

#include "platform/win32/handles.h"
#include "platform/win32/library_function.h"
#include "ui/win32/dib_section.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

int ScreenDpi() {
  platform::win32::WindowDc screen(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : ui::DpiScale::kStandardDpi;
}

LPCWSTR CursorName(ui::MousePointer pointer) {
  switch (pointer) {
    case ui::MousePointer::Cross: return IDC_CROSS;
    case ui::MousePointer::IBeam: return IDC_IBEAM;
    case ui::MousePointer::Hourglass: return IDC_WAIT;
    case ui::MousePointer::ArrowHourglass: return IDC_APPSTARTING;
    case ui::MousePointer::Hand: return IDC_HAND;
    case ui::MousePointer::SizeAll: return IDC_SIZEALL;
    case ui::MousePointer::NoDrop: return IDC_NO;
    case ui::MousePointer::Default:
    case ui::MousePointer::Arrow:
    case ui::MousePointer::Custom:
      break;
  }
  return IDC_ARROW;
}

// Lets the window under the mouse, if it is one of ours, choose the cursor
// again, so the end of the hourglass shows without waiting for a move.
void RefreshCursor() {
  POINT at{};
  if (!GetCursorPos(&at)) return;
  const HWND window = WindowFromPoint(at);
  if (!window || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return;
  const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(hit, WM_MOUSEMOVE));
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
    : screenScale_{ScreenDpi()},
      // Windows 10 1607 and later; older ones scale every window alike.
      dpiOfWindow_(platform::win32::LibraryFunction<DpiOfWindow>(GetModuleHandleW(L"user32.dll"),
                                                                 "GetDpiForWindow")) {}

ui::DpiScale Toolkit::WindowScale(HWND window) const {
  const UINT dpi = window && dpiOfWindow_ ? dpiOfWindow_(window) : 0;
  return dpi > 0 ? ui::DpiScale{static_cast<int>(dpi)} : screenScale_;
}

ui::DpiScale Toolkit::TrayIconScale() const {
  // The notification area keeps the desktop's scale; its icons are the
  // small-icon size of that scale.
  const int pixels = GetSystemMetrics(SM_CXSMICON);
  return pixels > 0 ? ui::DpiScale{pixels * ui::DpiScale::kStandardDpi / 16} : screenScale_;
}

RECT Toolkit::PixelBounds(ui::DpiScale scale, int left, int top, int width, int height) {
  const int x = scale.Pixels(left);
  const int y = scale.Pixels(top);
  return RECT{x, y, x + scale.Pixels(width), y + scale.Pixels(height)};
}

UINT_PTR Toolkit::NextChildId() {
  // Kept below the menu command ids and clear of IDOK and IDCANCEL, which
  // the dialog manager sends to a form for Enter and Esc.
  nextChildId_ = nextChildId_ % 0x0F00 + 1;
  return 0x0100 + nextChildId_;
}

Toolkit::OwnerWindow::~OwnerWindow() {
  if (handle) DestroyWindow(handle);
}

HWND Toolkit::TaskbarlessOwner() {
  if (!owner_.handle) {
    owner_.handle = CreateWindowExW(0, WC_STATICW, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
  }
  return owner_.handle;
}

void Toolkit::ShowBusyCursor(bool busy) {
  busy_ = busy;
  // A long step lets no messages run, so the hourglass is set at once.
  if (busy) {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  } else {
    RefreshCursor();
  }
}

bool Toolkit::SetCursorFor(HWND window, const ui::Widget& widget, WPARAM wparam, LPARAM lparam) {
  if (busy_) {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return true;
  }
  // Only the window under the mouse, inside its client area, and only when
  // it asks for a pointer of its own.
  if (reinterpret_cast<HWND>(wparam) != window || LOWORD(lparam) != HTCLIENT) return false;
  if (widget.MousePointer() == ui::MousePointer::Default) return false;
  SetCursor(CursorOf(widget));
  return true;
}

void Toolkit::ShowPointerDuringCapture(HWND window, const ui::Widget& widget) {
  const HWND captured = GetCapture();
  if (busy_ || !captured || (captured != window && !IsChild(window, captured))) return;
  if (widget.MousePointer() == ui::MousePointer::Default) {
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  } else {
    SetCursor(CursorOf(widget));
  }
}

HCURSOR Toolkit::CursorOf(const ui::Widget& widget) {
  const std::shared_ptr<const ui::PointerPicture>& picture = widget.MouseIcon();
  if (widget.MousePointer() != ui::MousePointer::Custom || !picture)
    return LoadCursorW(nullptr, CursorName(widget.MousePointer()));
  if (picture != cursorPicture_) {
    customCursor_.reset();
    cursorPicture_ = picture;
    const ui::Canvas& image = picture->image;
    platform::win32::WindowDc screen(nullptr);
    std::optional<DibSection> colour = CreateDibSection(screen.get(), image.Width(), image.Height());
    // One bit a pixel, rows padded to 16 bits: set where the screen shows through.
    const int stride = (image.Width() + 15) / 16 * 2;
    std::vector<BYTE> maskBits(static_cast<std::size_t>(stride) * static_cast<std::size_t>(image.Height()), 0);
    if (colour) {
      const std::uint32_t transparent = ui::Canvas::ToPixel(picture->transparent);
      for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
          const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width()) +
                                 static_cast<std::size_t>(x);
          const bool clear = image.Pixels()[at] == transparent;
          colour->pixels[at] = clear ? 0 : image.Pixels()[at];
          if (clear) maskBits[static_cast<std::size_t>(y * stride + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
        }
      }
      platform::win32::UniqueBitmap mask(CreateBitmap(image.Width(), image.Height(), 1, 1, maskBits.data()));
      ICONINFO info{};
      info.fIcon = FALSE;
      info.xHotspot = static_cast<DWORD>(picture->hotX);
      info.yHotspot = static_cast<DWORD>(picture->hotY);
      info.hbmMask = mask.get();
      info.hbmColor = colour->bitmap.get();
      if (mask) customCursor_.reset(CreateIconIndirect(&info));
    }
  }
  return customCursor_ ? customCursor_.get() : LoadCursorW(nullptr, IDC_ARROW);
}

}  // namespace ui::win32
