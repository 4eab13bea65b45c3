// The Wine tests' entry point. Under Wine the tests run inside a virtual
// desktop (`explorer /desktop=...`), whose exit status is the desktop's, not
// the program's; so the program also writes its status to the file that
// QUILLON_TEST_STATUS_FILE names, for the caller to pass on. A program that
// crashed writes nothing, and the caller counts that as a failure.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// A crash ends the program at once, naming the test it ended: left to the
// system, Wine starts its debugger, which waits for a click nobody makes until
// the test's time limit.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* crash) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::printf("Crashed with exception 0x%08lX in %s.%s\n", crash->ExceptionRecord->ExceptionCode,
              test ? test->test_suite_name() : "(no test)", test ? test->name() : "");
  std::fflush(stdout);
  ::TerminateProcess(::GetCurrentProcess(), crash->ExceptionRecord->ExceptionCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int main(int argc, char** argv) {
  ::SetUnhandledExceptionFilter(EndOnCrash);
  std::printf("Running main() from the Wine tests\n");
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  if (const char* path = std::getenv("QUILLON_TEST_STATUS_FILE"); path && *path) {
    if (std::FILE* file = std::fopen(path, "w")) {
      std::fprintf(file, "%d\n", status);
      std::fclose(file);
    }
  }
  return status;
}
