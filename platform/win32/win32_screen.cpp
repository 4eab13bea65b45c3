#include "platform/win32/win32_screen.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/handles.h"

namespace platform::win32 {

std::optional<ScreenPoint> Win32Screen::CursorPosition() {
  POINT at{};
  if (!GetCursorPos(&at)) return std::nullopt;
  return ScreenPoint{at.x, at.y};
}

std::optional<std::uint32_t> Win32Screen::PixelColour(ScreenPoint at) {
  WindowDc screen(nullptr);
  if (!screen) return std::nullopt;
  const COLORREF colour = GetPixel(screen.get(), at.x, at.y);
  if (colour == CLR_INVALID) return std::nullopt;
  return static_cast<std::uint32_t>(colour);
}

std::optional<PixelImage> Win32Screen::StretchedCopy(ScreenArea area, int targetWidth, int targetHeight) {
  if (targetWidth <= 0 || targetHeight <= 0) return std::nullopt;
  WindowDc screen(GetDesktopWindow());
  if (!screen) return std::nullopt;
  UniqueCreatedDc memory(CreateCompatibleDC(screen.get()));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = targetWidth;
  info.bmiHeader.biHeight = -targetHeight;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!memory || !bitmap || !bits) return std::nullopt;
  {
    ScopedSelectObject selected(memory.get(), bitmap.get());
    // Each screen pixel becomes a solid block, as a magnifier should show it.
    SetStretchBltMode(memory.get(), COLORONCOLOR);
    if (!StretchBlt(memory.get(), 0, 0, targetWidth, targetHeight, screen.get(), area.left, area.top, area.width,
                    area.height, SRCCOPY))
      return std::nullopt;
  }
  GdiFlush();
  PixelImage image{targetWidth, targetHeight, {}};
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  image.pixels.assign(pixels, pixels + static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
  // The unused top byte of a DIB pixel may hold anything.
  for (std::uint32_t& pixel : image.pixels) pixel &= 0x00FFFFFFu;
  return image;
}

}  // namespace platform::win32
