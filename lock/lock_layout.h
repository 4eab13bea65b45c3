#pragma once
// Where the lock window goes: over every monitor at once, so no part of the
// desktop stays reachable, with its texts and password area on the primary
// monitor, where the user looks.
#include <vector>

#include "ui/types.h"

namespace lock {

struct LockGeometry {
  ui::TwipsRect window;   // the whole virtual screen
  ui::TwipsRect primary;  // the primary monitor, relative to the window
  bool operator==(const LockGeometry&) const = default;
};

// `monitors` as the kit lists them (primary first). Without any, the window
// covers `fallback` (the primary screen's size at 0, 0).
LockGeometry GeometryOf(const std::vector<ui::Monitor>& monitors, const ui::TwipsRect& fallback);

}  // namespace lock
