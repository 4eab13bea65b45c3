#pragma once
// Reads a string from a call that fills a caller's buffer and answers its
// length, growing the buffer until the whole text fits.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

namespace platform::win32 {

// `call(buffer, capacity)` answers the length written (without the NUL), 0 on
// failure, and on a buffer that is too small either the size it needs
// (GetSystemDirectoryW and its kin) or the capacity itself (GetModuleFileNameW).
template <typename Call>
std::optional<std::wstring> ReadWideString(Call call) {
  // No Windows path or string list is longer than a UNICODE_STRING can hold.
  constexpr std::size_t kLongest = 32768;
  std::wstring buffer(MAX_PATH, L'\0');
  while (buffer.size() <= kLongest) {
    const DWORD capacity = static_cast<DWORD>(buffer.size());
    const DWORD length = call(buffer.data(), capacity);
    if (length == 0) return std::nullopt;
    if (length < capacity) {
      buffer.resize(length);
      return buffer;
    }
    buffer.resize(std::max<std::size_t>(length, buffer.size() * 2));
  }
  return std::nullopt;
}

}  // namespace platform::win32
