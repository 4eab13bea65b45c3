#pragma once
// Picture files through the Windows Imaging Component: the system's own
// decoders read every format, so no file is ever parsed by hand here.
#include <optional>
#include <string>

#include "ui/canvas.h"

namespace ui::win32 {

// The first frame of the picture as 32-bit pixels; empty when it cannot be
// decoded or is wider or higher than `maxPixels`.
std::optional<ui::Canvas> DecodePicture(const std::string& path, int maxPixels);

}  // namespace ui::win32
