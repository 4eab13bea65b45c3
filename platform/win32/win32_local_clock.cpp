#include "platform/win32/win32_local_clock.h"

#include <windows.h>

#include "common/utf.h"

namespace platform::win32 {

std::string Win32LocalClock::LongDateNow() {
  wchar_t text[128] = {};
  if (::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, text, 128, nullptr) == 0) return {};
  return common::Narrow(text);
}

std::string Win32LocalClock::LongTimeNow() {
  wchar_t text[64] = {};
  if (::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, text, 64) == 0) return {};
  return common::Narrow(text);
}

}  // namespace platform::win32
