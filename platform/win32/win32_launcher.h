#pragma once
// Documents and programs through the shell, links through IShellLink, and
// the program's small files.
#include "platform/launcher.h"

namespace platform::win32 {

class Win32Launcher final : public Launcher {
 public:
  std::optional<OpenFailure> OpenDocument(std::string_view path, std::string_view parameters) override;
  std::optional<SystemError> StartProgram(std::string_view program, std::string_view arguments) override;
  ShellLink ReadShellLink(std::string_view linkPath) override;
  std::optional<std::string> ReadSmallFile(std::string_view path) override;
  bool ReplaceSmallFile(std::string_view path, std::string_view bytes) override;
};

}  // namespace platform::win32
