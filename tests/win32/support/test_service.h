#pragma once
// This test program doubles as a throw-away Windows service: started with
// kTestServiceSwitch it answers the service manager (start, pause, continue,
// stop) instead of running the tests.
#include <string>

namespace quillon_test {

inline constexpr wchar_t kTestServiceSwitch[] = L"--quillon-test-service";

// The command line that runs this program as the test service.
std::wstring TestServiceCommandLine();

}  // namespace quillon_test
