#include "platform/win32/win32_power.h"

#include <windows.h>
#include <powrprof.h>

#include "platform/win32/handles.h"

namespace platform::win32 {

bool Win32Power::EnableShutdownPrivilege() {
  UniqueHandle token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) return false;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid)) return false;
  // Succeeds even when the privilege is not held; the last error tells.
  return AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr) &&
         GetLastError() == ERROR_SUCCESS;
}

bool Win32Power::EndSession(SessionEnd how) {
  UINT flags = EWX_LOGOFF;
  switch (how) {
    case SessionEnd::LogOff:
      flags = EWX_LOGOFF;
      break;
    case SessionEnd::Restart:
      flags = EWX_REBOOT;
      break;
    case SessionEnd::ShutDown:
      flags = EWX_SHUTDOWN;
      break;
    case SessionEnd::ForcedPowerOff:
      flags = EWX_SHUTDOWN | EWX_REBOOT | EWX_FORCE | EWX_POWEROFF;
      break;
  }
  return ExitWindowsEx(flags, 0) != FALSE;
}

bool Win32Power::Suspend(bool hibernate) {
  // The system power-state call of old Windows does nothing on current ones.
  return SetSuspendState(hibernate ? TRUE : FALSE, FALSE, FALSE) != FALSE;
}

}  // namespace platform::win32
