#pragma once
// A 32-bit top-down bitmap whose pixels the program reads and writes
// directly, laid out as the canvas lays out its own (0x00RRGGBB, rows from
// the top), so canvas pixels go in and out with a plain copy.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/win32/handles.h"

namespace ui::win32 {

struct DibSection {
  platform::win32::UniqueBitmap bitmap;
  std::uint32_t* pixels = nullptr;  // owned by `bitmap`
};

// Empty when the system refuses the bitmap.
std::optional<DibSection> CreateDibSection(HDC dc, int width, int height);

}  // namespace ui::win32
