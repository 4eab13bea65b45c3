#include "platform/win32/win32_shell.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <memory>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

struct CoTaskMemDeleter {
  void operator()(wchar_t* text) const noexcept { ::CoTaskMemFree(text); }
};

DWORD Attributes(std::string_view path) { return ::GetFileAttributesW(common::Widen(path).c_str()); }

}  // namespace

std::string Win32Shell::KnownFolderPath(KnownFolder folder) {
  const KNOWNFOLDERID& id = folder == KnownFolder::CommonStartup ? FOLDERID_CommonStartup : FOLDERID_Startup;
  wchar_t* raw = nullptr;
  const HRESULT result = ::SHGetKnownFolderPath(id, 0, nullptr, &raw);
  const std::unique_ptr<wchar_t, CoTaskMemDeleter> path(raw);
  if (FAILED(result) || !path) return {};
  std::string text = common::Narrow(path.get());
  return text.empty() ? text : text + "\\";
}

std::string Win32Shell::SpecialFolderPath(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // The folder is never created: S_FALSE means this machine knows it but
  // does not have it.
  if (::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return {};
  return common::Narrow(path);
}

std::vector<std::string> Win32Shell::FilesIn(std::string_view folder) {
  std::vector<std::string> names;
  std::string pattern(folder);
  if (!pattern.empty() && pattern.back() != '\\') pattern += '\\';
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle find(::FindFirstFileW(common::Widen(pattern + "*").c_str(), &found));
  if (!find) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(common::Narrow(found.cFileName));
  } while (::FindNextFileW(find.get(), &found));
  return names;
}

bool Win32Shell::FileExists(std::string_view path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32Shell::FolderExists(std::string_view path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Win32Shell::RemoveFile(std::string_view path) { return ::DeleteFileW(common::Widen(path).c_str()) != FALSE; }

std::string Win32Shell::ExpandEnvironment(std::string_view text) {
  const std::wstring source = common::Widen(text);
  const DWORD needed = ::ExpandEnvironmentStringsW(source.c_str(), nullptr, 0);
  if (needed == 0) return std::string(text);
  std::wstring expanded(needed, L'\0');
  const DWORD written = ::ExpandEnvironmentStringsW(source.c_str(), expanded.data(), needed);
  if (written == 0 || written > needed) return std::string(text);
  expanded.resize(written - 1);
  return common::Narrow(expanded);
}

}  // namespace platform::win32
