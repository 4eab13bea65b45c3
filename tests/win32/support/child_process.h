#pragma once
// A program the test starts as its own child, ended at the end of the test
// if it still runs.
#include <windows.h>

#include <string>

namespace quillon_test {

class ChildProcess {
 public:
  // `exeName` from the system folder ("notepad.exe").
  explicit ChildProcess(const std::wstring& exeName);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return started_; }
  DWORD Pid() const { return info_.dwProcessId; }
  HANDLE Handle() const { return info_.hProcess; }
  std::wstring Path() const { return path_; }
  bool WaitForExit(DWORD ms) const;

 private:
  std::wstring path_;
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

}  // namespace quillon_test
