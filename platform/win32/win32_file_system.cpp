#include <windows.h>

#include <cstdio>

#include "common/utf.h"
#include "platform/file_system.h"
#include "platform/win32/handles.h"
#include "platform/win32/whole_file.h"
#include "platform/open_file.h"

namespace platform {
namespace {

// INVALID_FILE_ATTRIBUTES when nothing is there.
DWORD AttributesOf(std::string_view path) { return ::GetFileAttributesW(common::Widen(path).c_str()); }

}  // namespace

UniqueFile OpenFile(std::string_view path, bool write) {
  return UniqueFile(::_wfopen(common::Widen(path).c_str(), write ? L"wb" : L"rb"));
}

bool ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  return win32::ReplaceWholeFile(common::Widen(path), bytes);
}

std::vector<FolderEntry> ListFolder(std::string_view folder) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  const win32::UniqueFindHandle search(::FindFirstFileExW(common::Widen(std::string(folder) + "\\*").c_str(),
                                                          FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0));
  if (!search) return entries;
  do {
    std::string name = common::Narrow(found.cFileName);
    if (name != "." && name != "..")
      entries.push_back({std::move(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (::FindNextFileW(search.get(), &found));
  return entries;
}

bool IsFile(std::string_view path) {
  const DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsFolder(std::string_view path) {
  const DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace platform
