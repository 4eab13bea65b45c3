#include "platform/win32/win32_programs.h"

#include <windows.h>

#include <string>

#include "common/utf.h"
#include "platform/win32/handles.h"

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
  const std::wstring application = common::Widen(exePath);
  std::wstring commandLine = L"\"" + application + L"\"";
  if (!arguments.empty()) commandLine += L" " + common::Widen(arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWMAXIMIZED;
  PROCESS_INFORMATION started{};
  // The application name is given too, so the command line's first word is
  // never searched for along the path.
  if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
    return nullptr;
  }
  ::CloseHandle(started.hThread);
  return std::make_unique<Win32StartedProgram>(UniqueHandle(started.hProcess));
}

}  // namespace platform::win32
