/*
 * Reads, writes and deletes DWORD values under the current user's system policy key, opening the
 * key anew on each call.
 */
#include "platform/win32/win32_system_policy.h"

#include <windows.h>

#include <string>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

constexpr wchar_t kSystemPolicies[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";

}  // namespace

std::optional<std::uint32_t> Win32SystemPolicy::Read(std::string_view name) {
  UniqueRegistryKey key;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, kSystemPolicies, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) {
    key.reset();
    return std::nullopt;
  }
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  const std::wstring wideName = common::Widen(name);
  // Only a REG_DWORD of exactly four bytes counts; a missing key, a missing value or any other
  // type all give an empty result, so callers cannot tell them apart.
  if (::RegQueryValueExW(key.get(), wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return std::nullopt;
  }
  return value;
}

bool Win32SystemPolicy::Write(std::string_view name, std::uint32_t value) {
  UniqueRegistryKey key;
  // Creates the key when it is missing, so a first write succeeds on a profile that lacks it.
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, kSystemPolicies, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, key.put(), nullptr) != ERROR_SUCCESS) {
    key.reset();
    return false;
  }
  const DWORD data = value;
  const std::wstring wideName = common::Widen(name);
  return ::RegSetValueExW(key.get(), wideName.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                          sizeof data) == ERROR_SUCCESS;
}

bool Win32SystemPolicy::Remove(std::string_view name) {
  UniqueRegistryKey key;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, kSystemPolicies, 0, KEY_SET_VALUE, key.put()) != ERROR_SUCCESS) {
    key.reset();
    return true;  // no key, no value
  }
  const std::wstring wideName = common::Widen(name);
  const LSTATUS status = ::RegDeleteValueW(key.get(), wideName.c_str());
  // A value that is already absent counts as removed, so a repeated Remove still returns true.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace platform::win32
