#pragma once
// Picture files through the system's own decoders: plain bitmaps through
// the bitmap loader, every other file through the Windows Imaging Component.
// Only a bitmap's size and shape are read here, from its headers; no pixel
// is ever parsed by hand.
#include <optional>
#include <string>

#include "ui/canvas.h"

namespace ui::win32 {

// The first frame of the picture as 32-bit pixels; empty when it cannot be
// decoded or is wider or higher than `maxPixels`.
std::optional<ui::Canvas> DecodePicture(const std::string& path, int maxPixels);

}  // namespace ui::win32
