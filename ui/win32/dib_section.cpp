/*
 * Builds the DIB format that matches the canvas's pixel layout, then uses it both to copy a canvas
 * onto a device context and to make a bitmap whose pixels the program writes directly.
 */
#include "ui/win32/dib_section.h"

namespace ui::win32 {

BITMAPINFO CanvasFormat(int width, int height) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = width;
  // A negative height makes rows run from the top, as the canvas's do.
  format.bmiHeader.biHeight = -height;  // top-down, like the canvas
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  return format;
}

void DrawCanvas(HDC dc, const ui::Canvas& canvas) {
  if (canvas.Width() <= 0 || canvas.Height() <= 0) return;
  const BITMAPINFO format = CanvasFormat(canvas.Width(), canvas.Height());
  // Source and destination sizes match, so nothing is stretched.
  StretchDIBits(dc, 0, 0, canvas.Width(), canvas.Height(), 0, 0, canvas.Width(), canvas.Height(), canvas.Pixels(),
                &format, DIB_RGB_COLORS, SRCCOPY);
}

std::optional<DibSection> CreateDibSection(HDC dc, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const BITMAPINFO format = CanvasFormat(width, height);
  void* bits = nullptr;
  platform::win32::UniqueBitmap bitmap(CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  // A null bitmap or null bits both count as refusal.
  if (!bitmap || !bits) return std::nullopt;
  return DibSection{std::move(bitmap), static_cast<std::uint32_t*>(bits)};
}

}  // namespace ui::win32
