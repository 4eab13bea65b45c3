#include "platform/win32/win32_file_icons.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstring>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {

std::optional<std::vector<std::uint32_t>> Win32FileIcons::SmallIcon(const std::string& path,
                                                                     std::uint32_t background) {
  UniqueIcon icon;
  const std::wstring file = common::Widen(path);
  if (::ExtractIconExW(file.c_str(), 0, nullptr, icon.put(), 1) == 0 || !icon) return std::nullopt;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kSize;
  info.bmiHeader.biHeight = -kSize;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueCreatedDc dc(::CreateCompatibleDC(nullptr));
  if (!bitmap || !dc || bits == nullptr) return std::nullopt;
  {
    const ScopedSelectObject selected(dc.get(), bitmap.get());
    // 0x00RRGGBB as a COLORREF, which is 0x00BBGGRR.
    const COLORREF fill = RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
    const UniqueBrush brush(::CreateSolidBrush(fill));
    const RECT whole{0, 0, kSize, kSize};
    ::FillRect(dc.get(), &whole, brush.get());
    if (!::DrawIconEx(dc.get(), 0, 0, icon.get(), kSize, kSize, 0, nullptr, DI_NORMAL)) return std::nullopt;
    ::GdiFlush();
  }
  std::vector<std::uint32_t> pixels(kSize * kSize);
  std::memcpy(pixels.data(), bits, pixels.size() * sizeof(std::uint32_t));
  // Drawing may leave alpha in the top byte; the lists want plain colours.
  for (std::uint32_t& pixel : pixels) pixel &= 0x00FFFFFFu;
  return pixels;
}

}  // namespace platform::win32
