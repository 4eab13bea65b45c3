#pragma once
// A C stream on a file by its UTF-8 path: each system's part of the whole-file
// reads and writes of platform/file_system.h (platform/whole_files.cpp).
#include <cstdio>
#include <memory>
#include <string_view>

namespace platform {

struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// Opened for binary reading, or for binary writing from empty; null when the
// file cannot be opened so.
UniqueFile OpenFile(std::string_view path, bool write);

}  // namespace platform
