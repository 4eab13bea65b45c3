// The monitor window and the task-bar extra in the real program.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/running_program.h"

namespace {

using namespace quillon_test;

const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Quillon Manager";

void WriteValue(const wchar_t* name, const std::wstring& value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name, REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class QuillonManagerMonitor : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey); }
};

TEST_F(QuillonManagerMonitor, OpensAtItsSavedPlaceOnTopAndKeepsCountingWhileTheMainWindowHides) {
  WriteValue(L"SHOW_MONITOR", L"True");
  WriteValue(L"MONITOR.LEFT", L"1500");  // 100 pixels at 15 twips a pixel
  WriteValue(L"MONITOR.TOP", L"2250");
  WriteValue(L"SECONDS_FOR_UPDATE", L"1");
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND monitor = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    monitor = FindProcessWindow(program.Pid(), [](HWND window) {
      return IsWindowVisible(window) && EndsWith(WindowText(window), L" - Show Monitor");
    });
    return monitor != nullptr;
  }, 10s));
  RECT place{};
  GetWindowRect(monitor, &place);
  EXPECT_EQ(place.left, 100);
  EXPECT_EQ(place.top, 150);
  EXPECT_NE(GetWindowLongW(monitor, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "pinned on top";
  // Owned and not asking for one: no task-bar button under any shell.
  EXPECT_NE(GetWindow(monitor, GW_OWNER), nullptr);
  EXPECT_EQ(GetWindowLongW(monitor, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, 10s));
  HWND cpu = FindControl(monitor, L"Label3");
  HWND memory = FindControl(monitor, L"Label5");
  ASSERT_NE(cpu, nullptr);
  ASSERT_NE(memory, nullptr);
  const std::wstring firstCpu = WindowText(cpu);
  const std::wstring firstMemory = WindowText(memory);
  EXPECT_NE(firstCpu.find(L'%'), std::wstring::npos) << std::string(firstCpu.begin(), firstCpu.end());
  EXPECT_NE(firstMemory.find(L" MB"), std::wstring::npos) << std::string(firstMemory.begin(), firstMemory.end());
  // A busy host may hold the CPU figure at 100%: memory taken and touched
  // here moves the free-memory figure for certain.
  std::vector<char> ballast;
  const bool changed = WaitFor([&] {
    if (ballast.size() < (512u << 20)) ballast.resize(ballast.size() + (64u << 20), 1);
    return WindowText(cpu) != firstCpu || WindowText(memory) != firstMemory;
  }, 20s);
  EXPECT_TRUE(changed) << "the figures stayed " << std::string(firstCpu.begin(), firstCpu.end());
  EXPECT_TRUE(program.EndSession(main));
}

// The tray menu's "Hide Taskbar" (Extras, Windows Tips) hides the task bar;
// the end of the program brings it back, so the user is not left without it.
TEST_F(QuillonManagerMonitor, HideTaskbarHidesItAndTheEndOfTheProgramShowsItAgain) {
  HWND taskBar = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (!taskBar || !IsWindowVisible(taskBar)) GTEST_SKIP() << "this desktop has no task bar";
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND menu = OpenTrayMenu(program.Pid());
  ASSERT_NE(menu, nullptr);
  // Extras, into Windows Tips, then down past "Hide Desktop" and "Show
  // Desktop" (the separator is skipped) to "Hide Taskbar".
  for (WORD key : {VK_DOWN, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN}) {
    PostMessageW(menu, WM_KEYDOWN, key, 0);
    Sleep(100);
  }
  const bool hidden = WaitFor([&] { return !IsWindowVisible(taskBar); }, 10s);
  EXPECT_TRUE(hidden) << "the task bar is still there";
  EXPECT_TRUE(program.EndSession(main));
  EXPECT_TRUE(IsWindowVisible(taskBar)) << "the task bar did not come back";
  // Never leave the desktop without its task bar for the tests that follow.
  ShowWindow(taskBar, SW_SHOWNA);
}

}  // namespace
