#include "i18n/file_system.h"

#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <windows.h>

#include "common/utf.h"
#else
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace i18n {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

#ifdef _WIN32

UniqueFile Open(std::string_view path, bool write) {
  return UniqueFile(_wfopen(common::Widen(path).c_str(), write ? L"wb" : L"rb"));
}

// INVALID_FILE_ATTRIBUTES when nothing is there.
DWORD AttributesOf(std::string_view path) { return ::GetFileAttributesW(common::Widen(path).c_str()); }

}  // namespace

std::vector<FolderEntry> ListFolder(std::string_view folder) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW(common::Widen(std::string(folder) + "\\*").c_str(), FindExInfoBasic,
                                           &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    std::string name = common::Narrow(found.cFileName);
    if (!IsDotEntry(name))
      entries.push_back({std::move(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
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

#else

UniqueFile Open(std::string_view path, bool write) {
  return UniqueFile(std::fopen(std::string(path).c_str(), write ? "wb" : "rb"));
}

// The kind of what is at the path, links followed; 0 when nothing is there.
mode_t KindOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

struct FolderCloser {
  void operator()(DIR* folder) const noexcept { ::closedir(folder); }
};

}  // namespace

std::vector<FolderEntry> ListFolder(std::string_view folder) {
  std::vector<FolderEntry> entries;
  const std::string base(folder);
  const std::unique_ptr<DIR, FolderCloser> listing(::opendir(base.c_str()));
  if (!listing) return entries;
  while (const dirent* entry = ::readdir(listing.get())) {
    std::string name = entry->d_name;
    if (IsDotEntry(name)) continue;
    const bool isFolder = KindOf(base + "/" + name) == S_IFDIR;
    entries.push_back({std::move(name), isFolder});
  }
  return entries;
}

bool IsFile(std::string_view path) { return KindOf(std::string(path)) == S_IFREG; }

bool IsFolder(std::string_view path) { return KindOf(std::string(path)) == S_IFDIR; }

#endif

std::optional<std::string> ReadWholeFile(std::string_view path) {
  const UniqueFile file = Open(path, false);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, count);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(std::string_view path, std::string_view bytes) {
  UniqueFile file = Open(path, true);
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // Closing flushes what the stream still holds; its failure loses bytes too.
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace i18n
