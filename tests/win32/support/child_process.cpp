/*
 * Starts a program from the system folder as a child of the test, waits until it is ready for
 * input, and on destruction ends it if it still runs and closes both handles. Started reports
 * whether creation succeeded; the destructor does nothing otherwise.
 */
#include "support/child_process.h"

namespace quillon_test {

ChildProcess::ChildProcess(const std::wstring& exeName) {
  wchar_t folder[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
  path_ = std::wstring(folder, length) + L"\\" + exeName;
  std::wstring commandLine = L"\"" + path_ + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  started_ = ::CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &info_) != FALSE;
  // Waits up to 10 seconds for the child to become idle for input, so its windows exist before the
  // test looks for them; the wait's result is not checked.
  if (started_) ::WaitForInputIdle(info_.hProcess, 10000);
}

ChildProcess::~ChildProcess() {
  if (!started_) return;
  // A zero wait only asks whether the child has already exited; if not, it is terminated with exit
  // code 1 and given up to 5 seconds to go before the handles close.
  if (!WaitForExit(0)) {
    ::TerminateProcess(info_.hProcess, 1);
    ::WaitForSingleObject(info_.hProcess, 5000);
  }
  ::CloseHandle(info_.hThread);
  ::CloseHandle(info_.hProcess);
}

bool ChildProcess::WaitForExit(DWORD ms) const { return ::WaitForSingleObject(info_.hProcess, ms) == WAIT_OBJECT_0; }

}  // namespace quillon_test
