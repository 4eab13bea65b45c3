#include "platform/win32/registry_settings_store.h"

#include <windows.h>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

constexpr std::wstring_view kSettingsRoot = L"Software\\VB and VBA Program Settings\\";
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::wstring SectionPath(std::string_view application, std::string_view section) {
  return std::wstring(kSettingsRoot) + common::Widen(application) + L"\\" + common::Widen(section);
}

UniqueRegistryKey OpenKey(const std::wstring& path, REGSAM access) {
  UniqueRegistryKey key;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, key.put()) != ERROR_SUCCESS) key.reset();
  return key;
}

UniqueRegistryKey CreateKey(const std::wstring& path) {
  UniqueRegistryKey key;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, key.put(), nullptr) != ERROR_SUCCESS)
    key.reset();
  return key;
}

// A string value, cut at its first NUL; empty when it is missing or no string.
std::optional<std::string> ReadString(const UniqueRegistryKey& key, std::string_view name) {
  // An empty name would read the key's default value, which is no setting.
  if (!key || name.empty()) return std::nullopt;
  const std::wstring valueName = common::Widen(name);
  std::wstring buffer(64, L'\0');
  for (;;) {
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const LSTATUS status = ::RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type,
                                              reinterpret_cast<BYTE*>(buffer.data()), &bytes);
    if (status == ERROR_MORE_DATA) {
      buffer.resize(bytes / sizeof(wchar_t) + 1);
      continue;
    }
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    buffer.resize(bytes / sizeof(wchar_t));
    return common::Narrow(std::wstring_view(buffer).substr(0, buffer.find(L'\0')));
  }
}

bool WriteString(const UniqueRegistryKey& key, std::string_view name, std::string_view value) {
  if (!key || name.empty()) return false;
  const std::wstring text = common::Widen(value);
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return ::RegSetValueExW(key.get(), common::Widen(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
}

bool DeleteValue(const UniqueRegistryKey& key, std::string_view name) {
  return key && !name.empty() && ::RegDeleteValueW(key.get(), common::Widen(name).c_str()) == ERROR_SUCCESS;
}

}  // namespace

std::optional<std::string> RegistrySettingsStore::Read(std::string_view application, std::string_view section,
                                                       std::string_view key) {
  return ReadString(OpenKey(SectionPath(application, section), KEY_QUERY_VALUE), key);
}

bool RegistrySettingsStore::Write(std::string_view application, std::string_view section, std::string_view key,
                                  std::string_view value) {
  return WriteString(CreateKey(SectionPath(application, section)), key, value);
}

bool RegistrySettingsStore::DeleteKey(std::string_view application, std::string_view section,
                                      std::string_view key) {
  return DeleteValue(OpenKey(SectionPath(application, section), KEY_SET_VALUE), key);
}

bool RegistrySettingsStore::DeleteSection(std::string_view application, std::string_view section) {
  if (application.empty() || section.empty()) return false;
  return ::RegDeleteTreeW(HKEY_CURRENT_USER, SectionPath(application, section).c_str()) == ERROR_SUCCESS;
}

std::optional<std::string> RegistrySettingsStore::ReadRunValue(std::string_view name) {
  return ReadString(OpenKey(kRunKey, KEY_QUERY_VALUE), name);
}

bool RegistrySettingsStore::WriteRunValue(std::string_view name, std::string_view command) {
  return WriteString(CreateKey(kRunKey), name, command);
}

bool RegistrySettingsStore::DeleteRunValue(std::string_view name) {
  return DeleteValue(OpenKey(kRunKey, KEY_SET_VALUE), name);
}

}  // namespace platform::win32
