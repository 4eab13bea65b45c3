#pragma once
// Starts a program with CreateProcess and keeps its process handle to see
// when it ends.
#include "platform/programs.h"

namespace platform::win32 {

class Win32Programs final : public Programs {
 public:
  std::unique_ptr<StartedProgram> Start(std::string_view exePath, std::string_view arguments) override;
};

}  // namespace platform::win32
