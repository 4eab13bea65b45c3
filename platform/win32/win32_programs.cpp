#include "platform/win32/win32_programs.h"

#include <windows.h>

#include <string>
#include <utility>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/process_launch.h"

namespace platform::win32 {
namespace {

class Win32StartedProgram final : public StartedProgram {
 public:
  explicit Win32StartedProgram(UniqueHandle process) : process_(std::move(process)) {}
  bool HasEnded() override { return ::WaitForSingleObject(process_.get(), 0) != WAIT_TIMEOUT; }

 private:
  UniqueHandle process_;
};

}  // namespace

std::unique_ptr<StartedProgram> Win32Programs::Start(std::string_view exePath, std::string_view arguments) {
  UniqueHandle process =
      LaunchProcess(common::Widen(exePath), common::Widen(arguments), Launch{.showCommand = SW_SHOWMAXIMIZED});
  if (!process) return nullptr;
  return std::make_unique<Win32StartedProgram>(std::move(process));
}

}  // namespace platform::win32
