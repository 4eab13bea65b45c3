#include "support/test_service.h"

#include <windows.h>

#include <cwchar>

namespace quillon_test {
namespace {

SERVICE_STATUS_HANDLE statusHandle = nullptr;
HANDLE stopEvent = nullptr;
SERVICE_STATUS status{};

void Report(DWORD state) {
  status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
  status.dwCurrentState = state;
  status.dwControlsAccepted = state == SERVICE_START_PENDING ? 0 : SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE;
  ::SetServiceStatus(statusHandle, &status);
}

DWORD WINAPI Handler(DWORD control, DWORD, void*, void*) {
  switch (control) {
    case SERVICE_CONTROL_STOP:
      Report(SERVICE_STOP_PENDING);
      ::SetEvent(stopEvent);
      break;
    case SERVICE_CONTROL_PAUSE:
      Report(SERVICE_PAUSED);
      break;
    case SERVICE_CONTROL_CONTINUE:
      Report(SERVICE_RUNNING);
      break;
    default:
      break;
  }
  return NO_ERROR;
}

void WINAPI ServiceMain(DWORD, wchar_t** arguments) {
  statusHandle = ::RegisterServiceCtrlHandlerExW(arguments[0], Handler, nullptr);
  if (!statusHandle) return;
  stopEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Report(SERVICE_RUNNING);
  ::WaitForSingleObject(stopEvent, INFINITE);
  ::CloseHandle(stopEvent);
  Report(SERVICE_STOPPED);
}

// Runs before the tests' own main: a start as the service never reaches them.
const bool kServiceRan = [] {
  if (!std::wcsstr(::GetCommandLineW(), kTestServiceSwitch)) return false;
  wchar_t name[] = L"";
  SERVICE_TABLE_ENTRYW table[] = {{name, ServiceMain}, {nullptr, nullptr}};
  ::StartServiceCtrlDispatcherW(table);
  ::ExitProcess(0);
}();

}  // namespace

std::wstring TestServiceCommandLine() {
  wchar_t path[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  return L"\"" + std::wstring(path, length) + L"\" " + kTestServiceSwitch;
}

}  // namespace quillon_test
