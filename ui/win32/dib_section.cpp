#include "ui/win32/dib_section.h"

namespace ui::win32 {

std::optional<DibSection> CreateDibSection(HDC dc, int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // top-down, like the canvas
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  platform::win32::UniqueBitmap bitmap(CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return std::nullopt;
  return DibSection{std::move(bitmap), static_cast<std::uint32_t*>(bits)};
}

}  // namespace ui::win32
