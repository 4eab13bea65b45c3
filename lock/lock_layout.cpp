#include "lock/lock_layout.h"

#include <algorithm>

namespace lock {
namespace {

// Pixels of the screen: the one measure monitors of different scales share.
struct PixelRect {
  int left, top, right, bottom;
};

PixelRect PixelsOf(const ui::TwipsRect& twips, ui::DpiScale desktop) {
  return {desktop.Pixels(twips.left), desktop.Pixels(twips.top), desktop.Pixels(twips.right),
          desktop.Pixels(twips.bottom)};
}

}  // namespace

LockGeometry GeometryOf(const std::vector<ui::Monitor>& monitors, const ui::TwipsRect& fallback,
                        ui::DpiScale desktop, ui::DpiScale window) {
  ui::TwipsRect all = monitors.empty() ? fallback : monitors.front().bounds;
  ui::TwipsRect primary = all;
  for (const ui::Monitor& monitor : monitors) {
    all.left = std::min(all.left, monitor.bounds.left);
    all.top = std::min(all.top, monitor.bounds.top);
    all.right = std::max(all.right, monitor.bounds.right);
    all.bottom = std::max(all.bottom, monitor.bounds.bottom);
    if (monitor.primary) primary = monitor.bounds;
  }
  const PixelRect screen = PixelsOf(all, desktop), main = PixelsOf(primary, desktop);
  // Pixels turned into twips at the window's scale come back as the same
  // pixels, so the window ends exactly at the screen's edges.
  return LockGeometry{all.left,
                      all.top,
                      window.Twips(screen.right - screen.left),
                      window.Twips(screen.bottom - screen.top),
                      {window.Twips(main.left - screen.left), window.Twips(main.top - screen.top),
                       window.Twips(main.right - screen.left), window.Twips(main.bottom - screen.top)}};
}

}  // namespace lock
