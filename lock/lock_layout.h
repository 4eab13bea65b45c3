#pragma once
// Where the lock window goes: over every monitor at once, so no part of the
// desktop stays reachable, with its texts and password area on the primary
// monitor, where the user looks.
#include <vector>

#include "ui/types.h"

namespace lock {

// Windows places a window in the desktop's pixels but sizes it at the scale
// of the monitor holding most of it, which on a desktop of mixed scales
// need not be the desktop's: so the place is in the desktop's twips, and
// the size and everything inside the window in the window's own.
struct LockGeometry {
  int left = 0, top = 0;      // the virtual screen's top left corner
  int width = 0, height = 0;  // the virtual screen's size
  ui::TwipsRect primary;      // the primary monitor, relative to the window
  bool operator==(const LockGeometry&) const = default;
};

// `monitors` as the kit lists them (primary first, in the desktop's twips).
// Without any, the window covers `fallback` (the primary screen's size at
// 0, 0). `window` is the scale the lock window is shown at now.
LockGeometry GeometryOf(const std::vector<ui::Monitor>& monitors, const ui::TwipsRect& fallback,
                        ui::DpiScale desktop, ui::DpiScale window);

}  // namespace lock
