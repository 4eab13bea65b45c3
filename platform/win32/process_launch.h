#pragma once
// The one place that starts a program with CreateProcessW: the screen saver,
// Vesrin and Huevane, and the hidden helpers the program waits for.
#include <windows.h>

#include <string_view>

#include "platform/win32/handles.h"

namespace platform::win32 {

struct Launch {
  // How the program's first window shows (SW_HIDE, SW_SHOWNORMAL, ...).
  int showCommand = SW_SHOWNORMAL;
  // CreateProcessW's creation flags: a priority class, or none.
  DWORD creationFlags = 0;
};

// Starts the program at `exePath` with the command line Windows programs
// expect: the path, quoted (folders hold blanks), then `arguments`. The
// path is given as the application name too, so the first word is never
// searched for along the PATH. The thread's handle is closed at once; the
// process's handle is the caller's, empty when Windows refused the start.
[[nodiscard]] UniqueHandle LaunchProcess(std::wstring_view exePath, std::wstring_view arguments, const Launch& how);

}  // namespace platform::win32
