#pragma once
// Files and folders as the startup list needs them: the known folders, a
// folder's files, and what exists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class KnownFolder { CommonStartup, Startup };

class Shell {
 public:
  virtual ~Shell() = default;
  // With a trailing "\"; empty when the system does not say.
  virtual std::string KnownFolderPath(KnownFolder folder) = 0;
  // The path of a shell special folder by its CSIDL number, without a
  // trailing "\"; empty when this machine has no such folder.
  virtual std::string SpecialFolderPath(int csidl) = 0;
  // The names of the folder's files (hidden, system and read-only ones
  // too), not of its sub-folders.
  virtual std::vector<std::string> FilesIn(std::string_view folder) = 0;
  [[nodiscard]] virtual bool FileExists(std::string_view path) = 0;
  [[nodiscard]] virtual bool FolderExists(std::string_view path) = 0;
  [[nodiscard]] virtual bool RemoveFile(std::string_view path) = 0;
  // "%SystemRoot%\x" with the environment's values in place.
  virtual std::string ExpandEnvironment(std::string_view text) = 0;
};

}  // namespace platform
