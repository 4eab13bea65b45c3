#pragma once
// This test program doubles as a throw-away Windows service: started with
// kTestServiceSwitch it answers the service manager (start, pause, continue,
// stop) instead of running the tests.
#include <chrono>
#include <string>

namespace quillon_test {

inline constexpr wchar_t kTestServiceSwitch[] = L"--quillon-test-service";

// The command line that runs this program as the test service.
std::wstring TestServiceCommandLine();

// The process that runs a service now, held from while it runs so that a
// test can wait for its end: the service manager forgets a deleted service
// only once nothing holds it, the service's own process included, which may
// still be ending after the service has reported that it stopped.
class ServiceProcess {
 public:
  explicit ServiceProcess(const std::wstring& serviceName);
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  // The service had a process when this was made.
  bool Found() const { return process_ != nullptr; }
  // True once the process has ended; false when none was found or it still
  // runs after `limit`.
  bool WaitForEnd(std::chrono::milliseconds limit) const;

 private:
  void* process_ = nullptr;
};

// The test service, made for one test (a leftover of an earlier run goes
// first) and stopped and deleted after it.
class ThrowAwayService {
 public:
  ThrowAwayService(const std::wstring& name, const std::wstring& displayName, const std::wstring& description);
  ~ThrowAwayService();
  ThrowAwayService(const ThrowAwayService&) = delete;
  ThrowAwayService& operator=(const ThrowAwayService&) = delete;

  // 0 when the service was made, else the manager's error.
  unsigned long Error() const { return error_; }

 private:
  void RemoveLeftover();

  std::wstring name_;
  void* manager_ = nullptr;  // the service manager's handle
  unsigned long error_ = 0;
};

}  // namespace quillon_test
