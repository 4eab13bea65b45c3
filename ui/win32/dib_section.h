#pragma once
// A 32-bit top-down bitmap whose pixels the program reads and writes
// directly, laid out as the canvas lays out its own (0x00RRGGBB, rows from
// the top), so canvas pixels go in and out with a plain copy.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/win32/handles.h"
#include "ui/canvas.h"

namespace ui::win32 {

struct DibSection {
  platform::win32::UniqueBitmap bitmap;
  std::uint32_t* pixels = nullptr;  // owned by `bitmap`
};

// Empty when the system refuses the bitmap.
std::optional<DibSection> CreateDibSection(HDC dc, int width, int height);

// The canvas's pixel layout as a DIB format: 32 bits, rows from the top.
BITMAPINFO CanvasFormat(int width, int height);
// Draws the canvas's pixels at the top left of `dc`, one for one.
void DrawCanvas(HDC dc, const ui::Canvas& canvas);

}  // namespace ui::win32
