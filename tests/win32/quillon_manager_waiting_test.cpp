// QuillonManager's window keeps answering while the maker's web site takes
// the connection and never answers: throughout the user's update check, and
// at the end of the session while the start-up check still waits, which
// ends the program at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/utf.h"
#include "support/local_http_server.h"
#include "support/running_program.h"
#include "support/x_input.h"

namespace {

using namespace quillon_test;

const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Quillon Manager";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The longest a ping of the window may wait for its answer.
constexpr UINT kAnswerLimitMs = 250;

void WriteValue(const wchar_t* name, const std::wstring& value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name, REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// Chooses Help > Check for Update with the mouse, as a user does. The
// menu is found by its place under the window's top left corner at the
// standard scale: another process cannot read a menu under Wine.
bool ChooseCheckForUpdate(HWND main) {
  RECT window{};
  GetWindowRect(main, &window);
  constexpr POINT kHelpMenu{90, 31}, kCheckForUpdate{134, 67};
  return ClickXAt(window.left + kHelpMenu.x, window.top + kHelpMenu.y) &&
         ClickXAt(window.left + kCheckForUpdate.x, window.top + kCheckForUpdate.y);
}

bool Answers(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerLimitMs, &result) != 0;
}

class QuillonManagerWaiting : public ::testing::Test {
 protected:
  void SetUp() override {
    Forget();
    ASSERT_FALSE(server.Address().empty());
    WriteValue(L"UpdateSite", common::Widen(server.Address()));
  }
  // The Run value would start the program at the prefix's next boot.
  void TearDown() override { Forget(); }
  static void Forget() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Quillon Manager");
  }

  StallingServer server;
};

TEST_F(QuillonManagerWaiting, TheWindowAnswersThroughoutTheUsersCheckAgainstASilentServer) {
  if (!XKeysAvailable()) GTEST_SKIP() << "clicks through the X server need Wine and xdotool";
  WriteValue(L"CheckForUpdates", L"0");
  RunningProgram program;
  const HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(ChooseCheckForUpdate(main));
  ASSERT_TRUE(WaitFor([&] { return server.Connections() > 0; }, 10s)) << "the check never asked";
  // Three seconds of a silent server, pinged as Windows does to tell a
  // window that stopped answering.
  int late = 0;
  for (int ping = 0; ping < 30; ++ping) {
    if (!Answers(main)) ++late;
    Sleep(100);
  }
  EXPECT_EQ(late, 0) << "pings not answered within " << kAnswerLimitMs << " ms";
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(program.EndSession(main));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1))
      << "the end of the session does not wait for the server";
}

TEST_F(QuillonManagerWaiting, TheEndOfTheSessionDuringTheStartUpCheckEndsTheProgramAtOnce) {
  WriteValue(L"CheckForUpdates", L"1");
  RunningProgram program;
  const HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(WaitFor([&] { return server.Connections() > 0; }, 10s)) << "the start-up check never asked";
  EXPECT_TRUE(Answers(main));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(program.EndSession(main));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
