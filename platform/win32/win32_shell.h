#pragma once
// Known folders and files through the shell and kernel32.
#include "platform/shell.h"

namespace platform::win32 {

class Win32Shell final : public Shell {
 public:
  std::string KnownFolderPath(KnownFolder folder) override;
  std::string SpecialFolderPath(int csidl) override;
  std::vector<std::string> FilesIn(std::string_view folder) override;
  bool FileExists(std::string_view path) override;
  bool FolderExists(std::string_view path) override;
  bool RemoveFile(std::string_view path) override;
  std::string ExpandEnvironment(std::string_view text) override;
};

}  // namespace platform::win32
