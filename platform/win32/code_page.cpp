#include "platform/win32/code_page.h"

#include <windows.h>

#include "common/utf.h"

namespace platform::win32 {

std::string AnsiToUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), length);
  return common::Narrow(wide);
}

std::string Utf8ToAnsi(std::string_view text) {
  if (text.empty()) return {};
  // A system whose code page is UTF-8 holds every character; the call would
  // refuse the replacement character there.
  if (::GetACP() == CP_UTF8) return common::Narrow(common::Widen(text));
  const std::wstring wide = common::Widen(text);
  const int size = static_cast<int>(wide.size());
  const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, "?", nullptr);
  if (length <= 0) return {};
  std::string bytes(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length, "?", nullptr);
  return bytes;
}

}  // namespace platform::win32
