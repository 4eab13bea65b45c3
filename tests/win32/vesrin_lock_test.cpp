// Vesrin under Wine inside a virtual desktop with a task bar: the lock keeps
// the keys that would switch away, only the password opens it, a killed lock
// is started again by QuillonManager, and whatever it changed comes back - at
// unlock, or when the session ends. Outside a virtual desktop there is no
// task bar to take away and the keys do not reach Wine, so the tests skip.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "password/password_hash.h"
#include "platform/win32/cng_crypto.h"
#include "support/running_program.h"
#include "support/x_input.h"

namespace {

using namespace quillon_test;

// Values the lock takes at start, the password hash and the prompt. SetUp writes them and TearDown
// deletes the whole key.
const wchar_t kHandOverKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Vesrin_Quillon_Manager";
// DisableTaskMgr under this key turns the Task Manager off. The lock must set it to 1 and put back
// whatever was there before.
const wchar_t kPolicyKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
// The manager's settings. One test writes SHOW_MONITOR here, and TearDown deletes the tree.
const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Quillon Manager";

// A missing value, or one that is not a DWORD, reads as nullopt, so "absent" stays distinct from
// 0.
std::optional<DWORD> TaskManagerPolicy() {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kPolicyKey, L"DisableTaskMgr", RRF_RT_REG_DWORD, nullptr, &value, &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  return value;
}

// nullopt deletes the value instead of writing 0, so each of the three starting states can be set
// up and checked.
void SetTaskManagerPolicy(std::optional<DWORD> value) {
  if (!value) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kPolicyKey, L"DisableTaskMgr");
    return;
  }
  const DWORD data = *value;
  RegSetKeyValueW(HKEY_CURRENT_USER, kPolicyKey, L"DisableTaskMgr", REG_DWORD, &data, sizeof data);
}

// Widens byte by byte, so only ASCII text is stored as typed. The size counts the terminating
// null: "wrong" would take (5 + 1) * 2 = 12 bytes.
void WriteHandOver(const wchar_t* name, const std::string& value) {
  const std::wstring wide(value.begin(), value.end());
  RegSetKeyValueW(HKEY_CURRENT_USER, kHandOverKey, name, REG_SZ, wide.c_str(),
                  static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

// Shell_TrayWnd is the task bar's window class. It is null when no desktop shell runs, which SetUp
// uses to skip.
HWND TaskBar() { return FindWindowW(L"Shell_TrayWnd", nullptr); }

// All events go in one SendInput call so they are not split by other input. The Windows keys need
// the extended flag. The 300 ms sleep gives the lock time to react before the caller checks.
void SendKeys(const std::vector<std::pair<WORD, bool>>& keys) {
  std::vector<INPUT> inputs;
  for (auto [key, up] : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    if (key == VK_LWIN || key == VK_RWIN) input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Sleep(300);
}

// Modifier down, key down, key up, modifier up, as for Alt+Tab.
void Chord(WORD modifier, WORD key) { SendKeys({{modifier, false}, {key, false}, {key, true}, {modifier, true}}); }

// The low byte of VkKeyScanW is the virtual key, and bit 0 of the high byte means Shift. So "R" is
// wrapped in Shift down and up, and "\r" presses Enter.
void Type(const std::string& text) {
  std::vector<std::pair<WORD, bool>> keys;
  for (char c : text) {
    const SHORT scan = VkKeyScanW(static_cast<wchar_t>(c));
    const WORD key = LOBYTE(scan);
    const bool shift = (HIBYTE(scan) & 1) != 0;
    if (shift) keys.push_back({VK_SHIFT, false});
    keys.push_back({key, false});
    keys.push_back({key, true});
    if (shift) keys.push_back({VK_SHIFT, true});
  }
  SendKeys(keys);
}

bool IsTopMost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

HWND LockWindowOf(DWORD pid) {
  return FindProcessWindow(pid, [](HWND window) { return IsWindowVisible(window) && WindowText(window) == L"Vesrin"; });
}

// The shown lock window of any process but `notOf`'s.
HWND ShownLockWindow(DWORD notOf = 0) {
  // FindWindowW returns only the first top-level window with this title. A hidden one, or one
  // owned by notOf, gives null.
  HWND lock = FindWindowW(nullptr, L"Vesrin");
  DWORD pid = 0;
  if (lock) GetWindowThreadProcessId(lock, &pid);
  return lock && IsWindowVisible(lock) && pid != notOf ? lock : nullptr;
}

DWORD ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

// Compares against the virtual screen, which spans all monitors and whose origin may be negative.
bool CoversTheScreen(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return bounds.left <= left && bounds.top <= top &&
         bounds.right >= left + GetSystemMetrics(SM_CXVIRTUALSCREEN) &&
         bounds.bottom >= top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
}

HWND ShownMonitorWindow(DWORD pid) {
  return FindProcessWindow(pid, [](HWND window) {
    const std::wstring title = WindowText(window);
    const std::wstring end = L" - Show Monitor";
    // The title must be longer than the suffix, so a window titled only " - Show Monitor" does not
    // count.
    return IsWindowVisible(window) && title.size() > end.size() &&
           title.compare(title.size() - end.size(), end.size(), end) == 0;
  });
}

// QuillonManager's section button "Lock Computer"; the lock's window once it
// is up, in front, with the task bar hidden and the Task Manager off.
HWND LockFrom(HWND main) {
  // Three waits, in order: the lock shown (20 s), then the task bar hidden with the policy at 1,
  // then the lock in front. A timeout at any step returns null, which callers catch with
  // ASSERT_NE.
  ClickAt(FindControl(main, L"ButtonsLbl(4)"));
  HWND lock = nullptr;
  if (!WaitFor([&] { return (lock = ShownLockWindow()) != nullptr; }, 20s)) return nullptr;
  if (!WaitFor([&] { return !IsWindowVisible(TaskBar()) && TaskManagerPolicy() == 1u; }, 10s)) return nullptr;
  return WaitFor([&] { return GetForegroundWindow() == lock; }, 10s) ? lock : nullptr;
}

class VesrinLock : public testing::Test {
 protected:
  void SetUp() override {
    if (!TaskBar() || !IsWindowVisible(TaskBar()))
      GTEST_SKIP() << "needs a Wine virtual desktop with a task bar (wine explorer /desktop=...)";
    platform::win32::CngCrypto crypto;
    // The stored hash is of "Right1", so typing Right1 is the password that unlocks.
    WriteHandOver(L"PASSWORD", *password::HashPassword(crypto, "Right1", 1000));
    WriteHandOver(L"LANGUAGE1", "Enter Password to Unlock");
  }
  void TearDown() override {
    // This runs after failures too. It removes both keys and the policy value and shows the task
    // bar again in case a lock left it hidden.
    RegDeleteTreeW(HKEY_CURRENT_USER, kHandOverKey);
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    SetTaskManagerPolicy(std::nullopt);
    if (HWND bar = TaskBar()) ShowWindow(bar, SW_SHOW);
  }
};

// The parameter is DisableTaskMgr before locking: absent, 0 or 1. After unlock the value must be
// exactly that again.
class VesrinUnlock : public VesrinLock, public testing::WithParamInterface<std::optional<DWORD>> {};

TEST_P(VesrinUnlock, KeysChangeNothingAndOnlyThePasswordGivesTheDesktopBack) {
  SetTaskManagerPolicy(GetParam());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const std::wstring path = ProgramFolder() + L"\\Vesrin.exe";
  // "/start" runs the lock on its own, without the manager.
  std::wstring commandLine = L"\"" + path + L"\" /start";
  ASSERT_TRUE(CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  // Only the process handle is needed, to wait for the unlock to end the process.
  CloseHandle(process.hThread);
  HWND lock = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (lock = LockWindowOf(process.dwProcessId)) != nullptr; }, 20s));
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(TaskBar()); }, 10s)) << "the task bar is hidden";
  EXPECT_EQ(TaskManagerPolicy(), 1u);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == lock; }, 10s));

  // No chord may end the process, take the foreground or drop the topmost bit. A zero wait returns
  // WAIT_TIMEOUT while the process is still running.
  for (auto [modifier, key] : {std::pair<WORD, WORD>{VK_MENU, VK_TAB}, {VK_CONTROL, VK_ESCAPE}, {VK_MENU, VK_F4},
                               {VK_MENU, VK_ESCAPE}}) {
    Chord(modifier, key);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << key;
    EXPECT_EQ(GetForegroundWindow(), lock) << key;
    EXPECT_TRUE(IsTopMost(lock)) << key;
  }
  // The Windows key alone must not bring back the task bar or take the front.
  SendKeys({{VK_LWIN, false}, {VK_LWIN, true}});
  EXPECT_EQ(GetForegroundWindow(), lock);
  EXPECT_FALSE(IsWindowVisible(TaskBar()));

  Type("wrong\r");
  // Frame1 is the frame that shows the wrong-password message.
  HWND message = FindControl(lock, L"Frame1");
  EXPECT_TRUE(WaitFor([&] { return message && IsWindowVisible(message); }, 10s)) << "the wrong-password frame";
  Sleep(1500);  // the wait after the first wrong guess
  Type("\r");   // OK on the message
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(message); }, 10s));
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));

  Type("Right1\r");
  // A correct password ends the lock's process, and its end is what marks the unlock.
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 20000), static_cast<DWORD>(WAIT_OBJECT_0)) << "unlocked";
  CloseHandle(process.hProcess);
  EXPECT_TRUE(WaitFor([] { return IsWindowVisible(TaskBar()) != 0; }, 10s));
  EXPECT_EQ(TaskManagerPolicy(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(PolicyBefore, VesrinUnlock, testing::Values(std::nullopt, 0u, 1u));

// A lock that is killed must not unlock the machine: QuillonManager starts it
// again, and the desktop comes back only with the password.
TEST_F(VesrinLock, QuillonManagerLocksAgainWhenTheLockIsKilled) {
  // Starting at 0 rather than absent makes the final check tell "restored" apart from "deleted".
  SetTaskManagerPolicy(0u);
  RunningProgram manager;
  HWND main = manager.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND lock = LockFrom(main);
  ASSERT_NE(lock, nullptr);

  const DWORD killed = ProcessOf(lock);
  // SYNCHRONIZE lets the wait below hold on until the killed process is gone, before a new lock is
  // looked for.
  HANDLE vesrin = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, killed);
  ASSERT_NE(vesrin, nullptr);
  TerminateProcess(vesrin, 1);
  WaitForSingleObject(vesrin, 10000);
  CloseHandle(vesrin);

  HWND again = nullptr;
  // Excluding the killed process's pid means a leftover window of the old lock does not count as
  // the new one.
  EXPECT_TRUE(WaitFor([&] { return (again = ShownLockWindow(killed)) != nullptr; }, 5s)) << "locked again within 5 s";
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(IsWindowVisible(TaskBar()));
  EXPECT_EQ(TaskManagerPolicy(), 1u);

  // QuillonManager's password is the empty one: Enter unlocks.
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == again; }, 10s));
  Type("\r");
  // The policy must read 0 again, the value from before the first lock, even though a second lock
  // process set it.
  EXPECT_TRUE(WaitFor([] { return IsWindowVisible(TaskBar()) && TaskManagerPolicy() == 0u; }, 10s))
      << "as it was before the first lock";
  EXPECT_TRUE(WaitFor([] { return ShownLockWindow() == nullptr; }, 10s));
  EXPECT_TRUE(manager.EndSession(main));
}

// Windows ends the session as it does: every program is asked, then told.
// The lock goes with the session, and gives back what it took first.
TEST_F(VesrinLock, TheEndOfTheSessionWhileLockedLeavesTheTaskManagerAsItWas) {
  SetTaskManagerPolicy(std::nullopt);
  RunningProgram manager;
  HWND main = manager.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND lock = LockFrom(main);
  ASSERT_NE(lock, nullptr);
  HANDLE vesrin = OpenProcess(SYNCHRONIZE, FALSE, ProcessOf(lock));
  ASSERT_NE(vesrin, nullptr);

  // Both windows are asked first, and each must answer non-zero to let the session end.
  for (HWND window : {lock, main}) {
    DWORD_PTR agreed = 0;
    EXPECT_TRUE(SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000,
                                    &agreed) && agreed != 0);
  }
  EXPECT_EQ(TaskManagerPolicy(), std::nullopt) << "given back when asked: the process may go without more";
  // Then both are told the session ends. Their answers are not checked, only what follows.
  for (HWND window : {lock, main})
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, nullptr);
  EXPECT_EQ(WaitForSingleObject(vesrin, 20000), static_cast<DWORD>(WAIT_OBJECT_0)) << "the lock ended";
  CloseHandle(vesrin);
  EXPECT_TRUE(manager.WaitForExit(20000));
  EXPECT_EQ(TaskManagerPolicy(), std::nullopt);
  EXPECT_TRUE(IsWindowVisible(TaskBar()));
}

// Keys typed at the X display, as a user types them: none of them takes
// the lock from the front, uncovers the screen or brings the monitor window
// over it.
TEST_F(VesrinLock, RealKeysLeaveTheLockInFrontCoveringTheScreenWithTheMonitorHidden) {
  if (!XKeysAvailable()) GTEST_SKIP() << "keys through the X server need Wine and xdotool";
  // sizeof L"True" is 10 bytes, the four characters and the null as wide characters.
  RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"SHOW_MONITOR", REG_SZ, L"True", sizeof L"True");
  RunningProgram manager;
  HWND main = manager.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  // The monitor must be open before locking, so that its hiding while locked can be seen.
  ASSERT_TRUE(WaitFor([&] { return ShownMonitorWindow(manager.Pid()) != nullptr; }, 10s)) << "the monitor is open";
  HWND lock = LockFrom(main);
  ASSERT_NE(lock, nullptr);
  const DWORD vesrin = ProcessOf(lock);
  EXPECT_EQ(ShownMonitorWindow(manager.Pid()), nullptr) << "hidden while locked";

  // xdotool names for the keys, sent through the X server so they reach the program the way a
  // user's keys do.
  for (const char* chord : {"alt+Tab", "super", "ctrl+Escape", "ctrl+shift+Escape", "alt+F4", "alt+Escape"}) {
    ASSERT_TRUE(PressXKeys(chord)) << chord;
    // The same handle and process: a restarted lock would have a new window and pid.
    EXPECT_EQ(ShownLockWindow(), lock) << chord << ": the same lock, still shown";
    EXPECT_EQ(ProcessOf(lock), vesrin) << chord;
    EXPECT_EQ(GetForegroundWindow(), lock) << chord;
    EXPECT_TRUE(IsTopMost(lock)) << chord;
    EXPECT_TRUE(CoversTheScreen(lock)) << chord;
    EXPECT_FALSE(IsWindowVisible(TaskBar())) << chord;
    EXPECT_EQ(ShownMonitorWindow(manager.Pid()), nullptr) << chord;
  }

  ASSERT_TRUE(PressXKeys("Return"));  // the empty password
  EXPECT_TRUE(WaitFor([] { return ShownLockWindow() == nullptr && IsWindowVisible(TaskBar()); }, 10s));
  // After unlock the monitor window must reappear on its own.
  EXPECT_TRUE(WaitFor([&] { return ShownMonitorWindow(manager.Pid()) != nullptr; }, 10s)) << "back at unlock";
  EXPECT_TRUE(manager.EndSession(main));
}

}  // namespace
