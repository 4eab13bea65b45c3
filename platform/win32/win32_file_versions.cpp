#include "platform/win32/win32_file_versions.h"

#include <windows.h>

#include <cwchar>
#include <vector>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

// A string of the version data; empty when it is not there.
std::string QueryVersionString(const std::vector<BYTE>& data, const std::string& translation, const wchar_t* name) {
  const std::wstring block = L"\\StringFileInfo\\" + common::Widen(translation) + L"\\" + name;
  wchar_t* text = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), block.c_str(), reinterpret_cast<void**>(&text), &length) || !text) return {};
  return common::Narrow(std::wstring_view(text, wcsnlen(text, length)));
}

}  // namespace

FileInfo Win32FileVersions::GetFileInfo(const std::string& path) {
  FileInfo info;
  info.path = path;
  const std::wstring widePath = common::Widen(path);
  WIN32_FIND_DATAW entry{};
  if (!UniqueFindHandle(FindFirstFileW(widePath.c_str(), &entry))) return info;
  info.size = (static_cast<std::uint64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;

  DWORD ignored = 0;
  const DWORD bytes = GetFileVersionInfoSizeW(widePath.c_str(), &ignored);
  if (bytes == 0) return info;
  std::vector<BYTE> data(bytes);
  if (!GetFileVersionInfoW(widePath.c_str(), 0, bytes, data.data())) return info;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) || !value ||
      length < 2 * sizeof(WORD)) {
    return info;
  }
  const auto* translation = static_cast<const WORD*>(value);
  // Only the first language is read, even when another one holds the strings.
  const std::string key = TranslationKey(translation[0], translation[1]);
  info.company = QueryVersionString(data, key, L"CompanyName");
  info.description = QueryVersionString(data, key, L"FileDescription");
  info.version = QueryVersionString(data, key, L"FileVersion");
  info.copyright = QueryVersionString(data, key, L"LegalCopyright");
  info.product = QueryVersionString(data, key, L"ProductName");
  return info;
}

}  // namespace platform::win32
