// QuillonManager.exe for real: start, caption, single instance, the close box
// and the end of the session.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "support/running_program.h"

namespace {

using namespace quillon_test;

TEST(QuillonManager, StartsAndShowsItsMainWindowWithTheCaption) {
  RunningProgram program;
  ASSERT_TRUE(program.Started());
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr) << "no main window; exit code " << program.ExitCode();
  EXPECT_EQ(WindowText(main), ExpectedMainCaption());
  for (const std::wstring& box : program.Boxes()) {
    // The only box a start may show here is the counters' report.
    EXPECT_NE(box.find(L"CPU usage query failed!"), std::wstring::npos) << std::string(box.begin(), box.end());
  }
}

TEST(QuillonManager, ASecondStartEndsAtOnceAndTheFirstKeepsRunning) {
  RunningProgram first;
  ASSERT_NE(first.WaitForMainWindow(), nullptr);
  RunningProgram second;
  ASSERT_TRUE(second.Started());
  EXPECT_TRUE(second.WaitForExit(20000)) << "the second instance kept running";
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_EQ(FindProcessWindow(second.Pid(), [](HWND w) { return IsWindowVisible(w) != 0; }), nullptr);
  EXPECT_TRUE(first.Running());
}

TEST(QuillonManager, TheCloseBoxHidesTheWindowAndTheProgramKeepsRunning) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, 10s));
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(program.Running());
  EXPECT_TRUE(IsWindow(main)) << "hidden, not destroyed";
}

TEST(QuillonManager, TheEndOfTheSessionEndsTheProgram) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(program.EndSession(main)) << "still running after the end of the session";
}

}  // namespace
