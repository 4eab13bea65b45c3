#include "platform/win32/win32_clipboard.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_errors.h"

namespace platform::win32 {
namespace {

// The clipboard, open for as long as the object lives.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(OpenClipboard(nullptr) != FALSE) {}
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

struct GlobalMemoryTraits {
  using Value = HGLOBAL;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::GlobalFree(value); }
};
using UniqueGlobalMemory = UniqueResource<GlobalMemoryTraits>;

}  // namespace

std::optional<SystemError> Win32Clipboard::PutText(std::string_view text) {
  const auto refused = [] { return SystemErrorOf(::GetLastError()); };
  const std::wstring wide = common::Widen(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) return refused();
  void* place = GlobalLock(memory.get());
  if (!place) return refused();
  std::memcpy(place, wide.c_str(), bytes);
  GlobalUnlock(memory.get());
  // The reason is read before the clipboard is closed, which sets its own.
  OpenedClipboard clipboard;
  if (!clipboard || !EmptyClipboard()) return refused();
  if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return refused();
  // The clipboard owns the memory now.
  static_cast<void>(memory.release());
  return std::nullopt;
}

std::optional<PixelImage> Win32Clipboard::Picture(int maxPixels) {
  if (!IsClipboardFormatAvailable(CF_BITMAP)) return std::nullopt;
  OpenedClipboard clipboard;
  if (!clipboard) return std::nullopt;
  // The clipboard's own bitmap (made from a DIB when that is what it holds): read, never freed.
  const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP facts{};
  if (!bitmap || GetObjectW(bitmap, sizeof(facts), &facts) != sizeof(facts)) return std::nullopt;
  if (facts.bmWidth <= 0 || facts.bmHeight <= 0 || facts.bmWidth > maxPixels || facts.bmHeight > maxPixels)
    return std::nullopt;
  PixelImage image{facts.bmWidth, facts.bmHeight, {}};
  image.pixels.resize(static_cast<std::size_t>(facts.bmWidth) * static_cast<std::size_t>(facts.bmHeight));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = facts.bmWidth;
  info.bmiHeader.biHeight = -facts.bmHeight;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  WindowDc screen(nullptr);
  if (!screen || GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(facts.bmHeight), image.pixels.data(), &info,
                           DIB_RGB_COLORS) == 0)
    return std::nullopt;
  for (std::uint32_t& pixel : image.pixels) pixel &= 0x00FFFFFFu;
  return image;
}

}  // namespace platform::win32
