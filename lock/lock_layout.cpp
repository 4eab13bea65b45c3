#include "lock/lock_layout.h"

#include <algorithm>

namespace lock {

LockGeometry GeometryOf(const std::vector<ui::Monitor>& monitors, const ui::TwipsRect& fallback) {
  if (monitors.empty()) return LockGeometry{fallback, {0, 0, fallback.right - fallback.left, fallback.bottom - fallback.top}};
  ui::TwipsRect all = monitors.front().bounds;
  ui::TwipsRect primary = monitors.front().bounds;
  for (const ui::Monitor& monitor : monitors) {
    all.left = std::min(all.left, monitor.bounds.left);
    all.top = std::min(all.top, monitor.bounds.top);
    all.right = std::max(all.right, monitor.bounds.right);
    all.bottom = std::max(all.bottom, monitor.bounds.bottom);
    if (monitor.primary) primary = monitor.bounds;
  }
  return LockGeometry{all, {primary.left - all.left, primary.top - all.top, primary.right - all.left,
                            primary.bottom - all.top}};
}

}  // namespace lock
