// The file system of the native build (the tests and fuzz targets on Linux).
#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>

#include "platform/file_system.h"
#include "platform/open_file.h"

namespace platform {
namespace {

// The kind of what is at the path, links followed; 0 when nothing is there.
mode_t KindOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

struct FolderCloser {
  void operator()(DIR* folder) const noexcept { ::closedir(folder); }
};

}  // namespace

UniqueFile OpenFile(std::string_view path, bool write) {
  return UniqueFile(std::fopen(std::string(path).c_str(), write ? "wb" : "rb"));
}

bool ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  const std::string target(path);
  const std::string beside = target + ".new";
  if (!WriteWholeFile(beside, bytes)) {
    std::remove(beside.c_str());
    return false;
  }
  // rename() puts the new file in place in one step or not at all.
  if (std::rename(beside.c_str(), target.c_str()) == 0) return true;
  std::remove(beside.c_str());
  return false;
}

std::vector<FolderEntry> ListFolder(std::string_view folder) {
  std::vector<FolderEntry> entries;
  const std::string base(folder);
  const std::unique_ptr<DIR, FolderCloser> listing(::opendir(base.c_str()));
  if (!listing) return entries;
  while (const dirent* entry = ::readdir(listing.get())) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const bool isFolder = KindOf(base + "/" + name) == S_IFDIR;
    entries.push_back({std::move(name), isFolder});
  }
  return entries;
}

bool IsFile(std::string_view path) { return KindOf(std::string(path)) == S_IFREG; }

bool IsFolder(std::string_view path) { return KindOf(std::string(path)) == S_IFDIR; }

}  // namespace platform
