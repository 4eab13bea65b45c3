#pragma once
// Starting another program of our own and watching it run.
#include <memory>
#include <string_view>

namespace platform {

class StartedProgram {
 public:
  virtual ~StartedProgram() = default;
  // True once the process has ended, however it ended.
  [[nodiscard]] virtual bool HasEnded() = 0;
};

class Programs {
 public:
  virtual ~Programs() = default;
  // Starts `exePath` (a full path, quoted on the command line so that blanks
  // in it cannot name another program) with `arguments`, its first window
  // maximized. Empty when it could not be started.
  virtual std::unique_ptr<StartedProgram> Start(std::string_view exePath, std::string_view arguments) = 0;
};

}  // namespace platform
