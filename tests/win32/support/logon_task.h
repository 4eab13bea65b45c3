#pragma once
// A log-on task that the system's own schtasks registers from XML, deleted
// again when the test ends: the way an installer would leave one.
#include <string>

namespace quillon_test {

class LogonTask {
 public:
  // `name` in the scheduler's root folder, running `program` with `arguments`.
  LogonTask(std::wstring name, const std::wstring& program, const std::wstring& arguments);
  ~LogonTask();
  LogonTask(const LogonTask&) = delete;
  LogonTask& operator=(const LogonTask&) = delete;

  // schtasks's exit code for the registration; 0 when it worked, -1 when
  // schtasks could not be started.
  long Registered() const { return created_; }

 private:
  std::wstring name_;
  std::wstring xmlPath_;
  long created_ = -1;
};

// Runs the system's schtasks with `arguments` and waits; its exit code, or
// -1 when it did not run.
long RunSchtasks(const std::wstring& arguments);

}  // namespace quillon_test
