/*
 * Writes one string value under a HKEY_CURRENT_USER key that must already exist.
 */
#include "platform/win32/win32_user_registry.h"

#include <windows.h>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {

bool Win32UserRegistry::WriteStringToExistingKey(std::string_view subKey, std::string_view name,
                                                 std::string_view value) {
  UniqueRegistryKey key;
  // The key is opened, not created, so a missing key returns false and nothing is made.
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, common::Widen(subKey).c_str(), 0, KEY_SET_VALUE, key.put()) != ERROR_SUCCESS)
    return false;
  const std::wstring text = common::Widen(value);
  // A plain string, its final NUL included.
  const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return ::RegSetValueExW(key.get(), common::Widen(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
}

}  // namespace platform::win32
