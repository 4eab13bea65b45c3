#include "platform/win32/process_launch.h"

#include <string>

namespace platform::win32 {

UniqueHandle LaunchProcess(std::wstring_view exePath, std::wstring_view arguments, const Launch& how) {
  const std::wstring application(exePath);
  // Windows may write into the command line's buffer.
  std::wstring commandLine = L"\"" + application + L"\"";
  if (!arguments.empty()) {
    commandLine += L' ';
    commandLine += arguments;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(how.showCommand);
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, how.creationFlags, nullptr,
                        nullptr, &startup, &started))
    return UniqueHandle();
  // Nobody waits for the first thread; the process's handle is enough.
  const UniqueHandle thread(started.hThread);
  return UniqueHandle(started.hProcess);
}

}  // namespace platform::win32
