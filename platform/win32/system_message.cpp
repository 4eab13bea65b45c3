#include "platform/win32/system_message.h"

#include <windows.h>

#include "common/utf.h"

namespace platform::win32 {

std::string SystemMessage(unsigned long error) {
  wchar_t text[512];
  DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                  static_cast<DWORD>(std::size(text)), nullptr);
  // The system ends its texts with a line break.
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) --length;
  if (length == 0) return "Error " + std::to_string(error);
  return common::Narrow(std::wstring_view(text, length));
}

}  // namespace platform::win32
