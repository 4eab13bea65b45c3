#include "platform/win32/win32_registry.h"

#include <windows.h>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

UniqueRegistryKey OpenKey(std::uint32_t root, std::string_view path, RegistryView view, REGSAM access) {
  UniqueRegistryKey key;
  const REGSAM viewFlag = view == RegistryView::Wow32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
  const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
  if (::RegOpenKeyExW(rootKey, common::Widen(path).c_str(), 0, access | viewFlag, key.put()) != ERROR_SUCCESS)
    return {};
  return key;
}

bool IsText(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_LINK || type == REG_MULTI_SZ;
}

RegistryValue MakeValue(std::wstring_view name, DWORD type, const std::vector<BYTE>& data) {
  RegistryValue value;
  value.name = common::Narrow(name);
  value.type = type;
  if (IsText(type))
    value.text = common::Narrow(std::wstring_view(reinterpret_cast<const wchar_t*>(data.data()), data.size() / 2));
  else
    value.bytes.assign(data.begin(), data.end());
  return value;
}

// The data of one value, asking its size first so that no length is too long.
std::optional<RegistryValue> QueryValue(HKEY key, const std::wstring& name) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD type = 0, size = 0;
    if (::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::vector<BYTE> data(size);
    const LSTATUS status = ::RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
    if (status == ERROR_MORE_DATA) continue;  // it grew in between
    if (status != ERROR_SUCCESS) return std::nullopt;
    data.resize(size);
    return MakeValue(name, type, data);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<RegistryValue>> Win32Registry::Values(std::uint32_t root, std::string_view path,
                                                                RegistryView view) {
  const UniqueRegistryKey key = OpenKey(root, path, view, KEY_QUERY_VALUE);
  if (!key) return std::nullopt;
  DWORD count = 0, longestName = 0;
  if (::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                         nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  std::vector<RegistryValue> values;
  std::vector<wchar_t> name(longestName + 2);
  for (DWORD index = 0;; ++index) {
    DWORD length = static_cast<DWORD>(name.size());
    const LSTATUS status =
        ::RegEnumValueW(key.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status == ERROR_MORE_DATA) {
      name.resize(name.size() * 2);
      --index;
      continue;
    }
    if (status != ERROR_SUCCESS) break;
    if (auto value = QueryValue(key.get(), std::wstring(name.data(), length))) values.push_back(std::move(*value));
  }
  return values;
}

std::optional<std::vector<std::string>> Win32Registry::Subkeys(std::uint32_t root, std::string_view path,
                                                               RegistryView view) {
  const UniqueRegistryKey key = OpenKey(root, path, view, KEY_ENUMERATE_SUB_KEYS);
  if (!key) return std::nullopt;
  std::vector<std::string> names;
  wchar_t name[256];  // a key name has at most 255 characters
  for (DWORD index = 0;; ++index) {
    DWORD length = 256;
    if (::RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.push_back(common::Narrow(std::wstring_view(name, length)));
  }
  return names;
}

std::optional<RegistryValue> Win32Registry::Read(std::uint32_t root, std::string_view path, std::string_view name,
                                                 RegistryView view) {
  const UniqueRegistryKey key = OpenKey(root, path, view, KEY_QUERY_VALUE);
  if (!key) return std::nullopt;
  return QueryValue(key.get(), common::Widen(name));
}

bool Win32Registry::CreateKey(std::uint32_t root, std::string_view path, RegistryView view) {
  UniqueRegistryKey key;
  const REGSAM viewFlag = view == RegistryView::Wow32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
  const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
  return ::RegCreateKeyExW(rootKey, common::Widen(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_SET_VALUE | viewFlag, nullptr, key.put(), nullptr) == ERROR_SUCCESS;
}

RegistryWrite Win32Registry::WriteString(std::uint32_t root, std::string_view path, std::string_view name,
                                         std::string_view text, RegistryView view, std::uint32_t type) {
  const UniqueRegistryKey key = OpenKey(root, path, view, KEY_SET_VALUE);
  if (!key) return RegistryWrite::KeyNotOpened;
  const std::wstring data = common::Widen(text);
  const auto bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  if (::RegSetValueExW(key.get(), common::Widen(name).c_str(), 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                       bytes) != ERROR_SUCCESS)
    return RegistryWrite::ValueNotWritten;
  return RegistryWrite::Written;
}

bool Win32Registry::DeleteValue(std::uint32_t root, std::string_view path, std::string_view name, RegistryView view) {
  const UniqueRegistryKey key = OpenKey(root, path, view, KEY_SET_VALUE);
  return key && ::RegDeleteValueW(key.get(), common::Widen(name).c_str()) == ERROR_SUCCESS;
}

bool Win32Registry::HasWow32View() {
  // A 64-bit program runs only on 64-bit Windows; a 32-bit one asks.
  if constexpr (sizeof(void*) == 8) return true;
  BOOL wow64 = FALSE;
  return ::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64;
}

}  // namespace platform::win32
