#pragma once
// Version resources through the version library, the size from the file's
// directory entry.
#include "platform/file_versions.h"

namespace platform::win32 {

class Win32FileVersions final : public FileVersions {
 public:
  FileInfo GetFileInfo(const std::string& path) override;
};

}  // namespace platform::win32
