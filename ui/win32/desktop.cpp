#include "ui/win32/desktop.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "platform/win32/handles.h"
#include "platform/win32/library_function.h"
#include "ui/app.h"
#include "ui/win32/dib_section.h"

namespace ui::win32 {
namespace {

using platform::win32::ScopedSelectObject;
using platform::win32::UniqueCreatedDc;
using platform::win32::UniqueIcon;

struct Listing {
  ui::DpiScale scale;
  std::vector<ui::Monitor> monitors;

  ui::TwipsRect Twips(const RECT& pixels) const {
    return {scale.Twips(pixels.left), scale.Twips(pixels.top), scale.Twips(pixels.right), scale.Twips(pixels.bottom)};
  }
};

// The effective DPI of a monitor, from the shell's scaling library, which
// only Windows 8.1 and later have: loaded when monitors are first listed and
// kept for the process's life, as the lookup is.
int MonitorDpi(HMONITOR monitor, int fallback) {
  using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  static const DpiForMonitor dpiForMonitor = platform::win32::LibraryFunction<DpiForMonitor>(
      LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
  UINT x = 0, y = 0;
  if (!dpiForMonitor || FAILED(dpiForMonitor(monitor, kEffectiveDpi, &x, &y)) || x == 0) return fallback;
  return static_cast<int>(x);
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  auto& listing = *reinterpret_cast<Listing*>(data);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(monitor, &info)) {
    listing.monitors.push_back(ui::Monitor{listing.Twips(info.rcMonitor), listing.Twips(info.rcWork),
                                           (info.dwFlags & MONITORINFOF_PRIMARY) != 0,
                                           MonitorDpi(monitor, listing.scale.dpi)});
  }
  return TRUE;
}

}  // namespace

std::vector<ui::Monitor> ListMonitors(ui::DpiScale scale) {
  Listing listing{scale, {}};
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&listing));
  std::stable_partition(listing.monitors.begin(), listing.monitors.end(),
                        [](const ui::Monitor& monitor) { return monitor.primary; });
  return listing.monitors;
}

ui::Canvas DrawProgramIcon(int pixels, ui::Color background) {
  ui::Canvas canvas(pixels, pixels, ui::ResolveColor(background));
  // An icon loaded from our resources is ours to destroy; the system's
  // shared one is not.
  UniqueIcon own(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, pixels, pixels, LR_DEFAULTCOLOR)));
  const HICON icon = own ? own.get() : LoadIconW(nullptr, IDI_APPLICATION);
  UniqueCreatedDc dc(CreateCompatibleDC(nullptr));
  if (!icon || !dc || pixels <= 0) return canvas;
  std::optional<DibSection> dib = CreateDibSection(dc.get(), pixels, pixels);
  if (!dib) return canvas;
  std::uint32_t* surface = dib->pixels;
  const std::size_t count = static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels);
  std::copy(canvas.Pixels(), canvas.Pixels() + count, surface);
  {
    ScopedSelectObject select(dc.get(), dib->bitmap.get());
    DrawIconEx(dc.get(), 0, 0, icon, pixels, pixels, 0, nullptr, DI_NORMAL);
    GdiFlush();
  }
  // GDI leaves the unused top byte as it likes; the canvas keeps it zero.
  std::transform(surface, surface + count, canvas.MutablePixels(), [](std::uint32_t p) { return p & 0xFFFFFFu; });
  return canvas;
}

}  // namespace ui::win32
