#pragma once
// The eyedropper the picker's icon and its mouse pointer show.
#include "ui/canvas.h"

namespace skineditor {

inline constexpr int kEyedropperPixels = 32;
// The tip, where the pointer picks its colour.
inline constexpr int kEyedropperTipX = 2, kEyedropperTipY = 29;

// kEyedropperPixels square: a pipette from the tip at the bottom left to its
// bulb at the top right, over `background`.
ui::Canvas EyedropperPicture(ui::Color background);

}  // namespace skineditor
