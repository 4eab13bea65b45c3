#pragma once
// The desktop as the kit sees it: its monitors and the program's own icon.
#include <vector>

#include "ui/canvas.h"
#include "ui/types.h"

namespace ui::win32 {

// Every monitor, the primary one first, in twips at the given scale.
std::vector<ui::Monitor> ListMonitors(ui::DpiScale scale);

// The program's icon (resource 1; the system's application icon when the
// program has none), `pixels` square, drawn over `background`.
ui::Canvas DrawProgramIcon(int pixels, ui::Color background);

}  // namespace ui::win32
