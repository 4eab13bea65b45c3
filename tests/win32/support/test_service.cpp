/*
 * Lets the test program act as its own demand-start service, and lets tests create, stop and
 * delete such a service. A static initializer looks for the service switch on the command line
 * before main runs. If it is there, the process goes to the service dispatcher and exits, with
 * ServiceMain and Handler sharing the file-scope status handle, stop event and status record.
 * ThrowAwayService registers that command line, and RemoveLeftover, run before creation and again
 * in the destructor, stops the service, waits for its process through ServiceProcess and deletes
 * it.
 */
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
  // No controls are accepted while the service is starting; after that, stop, pause and continue
  // are.
  status.dwControlsAccepted = state == SERVICE_START_PENDING ? 0 : SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE;
  ::SetServiceStatus(statusHandle, &status);
}

DWORD WINAPI Handler(DWORD control, DWORD, void*, void*) {
  switch (control) {
    case SERVICE_CONTROL_STOP:
      // Stop-pending is reported before the event is set, so ServiceMain's STOPPED report always
      // comes after it.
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
  // The dispatcher passes the service's name as the first argument.
  statusHandle = ::RegisterServiceCtrlHandlerExW(arguments[0], Handler, nullptr);
  if (!statusHandle) return;
  stopEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Report(SERVICE_RUNNING);
  ::WaitForSingleObject(stopEvent, INFINITE);
  ::CloseHandle(stopEvent);
  // Reached only once the stop event is set; after this ServiceMain returns to the dispatcher.
  Report(SERVICE_STOPPED);
}

// Runs before the tests' own main: a start as the service never reaches them.
const bool kServiceRan = [] {
  // Without the switch the value is false and the tests start as usual.
  if (!std::wcsstr(::GetCommandLineW(), kTestServiceSwitch)) return false;
  wchar_t name[] = L"";
  // The null pair ends the table. The dispatcher call returns only after the service has stopped,
  // and ExitProcess then keeps the tests from running.
  SERVICE_TABLE_ENTRYW table[] = {{name, ServiceMain}, {nullptr, nullptr}};
  ::StartServiceCtrlDispatcherW(table);
  ::ExitProcess(0);
}();

}  // namespace

ServiceProcess::ServiceProcess(const std::wstring& serviceName) {
  SC_HANDLE manager = ::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
  SC_HANDLE service = manager ? ::OpenServiceW(manager, serviceName.c_str(), SERVICE_QUERY_STATUS) : nullptr;
  SERVICE_STATUS_PROCESS status{};
  DWORD needed = 0;
  // A process id of 0 means the service is not running, so no handle is opened; SYNCHRONIZE is all
  // that waiting needs.
  if (service && ::QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status),
                                        sizeof status, &needed) &&
      status.dwProcessId != 0)
    process_ = ::OpenProcess(SYNCHRONIZE, FALSE, status.dwProcessId);
  if (service) ::CloseServiceHandle(service);
  if (manager) ::CloseServiceHandle(manager);
}

ServiceProcess::~ServiceProcess() {
  if (process_) ::CloseHandle(process_);
}

bool ServiceProcess::WaitForEnd(std::chrono::milliseconds limit) const {
  // Returns false at once without a handle; otherwise it waits up to limit, passed as
  // milliseconds.
  return process_ && ::WaitForSingleObject(process_, static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
}

std::wstring TestServiceCommandLine() {
  wchar_t path[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  // The module path is quoted so that spaces in it survive the service manager's parsing.
  return L"\"" + std::wstring(path, length) + L"\" " + kTestServiceSwitch;
}

ThrowAwayService::ThrowAwayService(const std::wstring& name, const std::wstring& displayName,
                                   const std::wstring& description)
    : name_(name), manager_(::OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)) {
  if (!manager_) {
    error_ = ::GetLastError();
    return;
  }
  // A service left by an interrupted run under the same name would make CreateServiceW fail, so it
  // is removed first.
  RemoveLeftover();
  const std::wstring command = TestServiceCommandLine();
  SC_HANDLE service = ::CreateServiceW(static_cast<SC_HANDLE>(manager_), name.c_str(), displayName.c_str(),
                                       SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START,
                                       SERVICE_ERROR_IGNORE, command.c_str(), nullptr, nullptr, nullptr, nullptr,
                                       nullptr);
  if (!service) {
    error_ = ::GetLastError();
    return;
  }
  std::wstring text = description;
  // A mutable copy is made because SERVICE_DESCRIPTIONW takes a non-const pointer.
  SERVICE_DESCRIPTIONW about{text.data()};
  ::ChangeServiceConfig2W(service, SERVICE_CONFIG_DESCRIPTION, &about);
  ::CloseServiceHandle(service);
}

ThrowAwayService::~ThrowAwayService() {
  if (!manager_) return;
  RemoveLeftover();
  ::CloseServiceHandle(static_cast<SC_HANDLE>(manager_));
}

void ThrowAwayService::RemoveLeftover() {
  SC_HANDLE service = ::OpenServiceW(static_cast<SC_HANDLE>(manager_), name_.c_str(), SERVICE_ALL_ACCESS);
  if (!service) return;
  // The process handle is taken before the stop, so its end can still be waited for after the
  // service has stopped.
  const ServiceProcess running(name_);
  SERVICE_STATUS status{};
  ::ControlService(service, SERVICE_CONTROL_STOP, &status);
  // Gone for good once its process has ended, so that the name is free again.
  running.WaitForEnd(std::chrono::seconds(10));
  ::DeleteService(service);
  ::CloseServiceHandle(service);
}

}  // namespace quillon_test
