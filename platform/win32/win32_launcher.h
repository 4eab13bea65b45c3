#pragma once
// Documents and programs through the shell, links through IShellLink, and
// the program's small ANSI text files.
#include "platform/launcher.h"

namespace platform::win32 {

class Win32Launcher final : public Launcher {
 public:
  bool OpenDocument(std::string_view path) override;
  bool StartProgram(std::string_view program, std::string_view arguments) override;
  std::optional<std::string> ShellLinkTarget(std::string_view linkPath) override;
  std::optional<std::string> ReadTextFile(std::string_view path) override;
  bool ReplaceTextFile(std::string_view path, std::string_view text) override;
};

}  // namespace platform::win32
