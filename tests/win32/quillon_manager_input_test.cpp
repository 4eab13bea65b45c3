// QuillonManager.exe driven through the real message loop: values typed into
// the options commit as the user leaves them, and the processor bars move
// even where the performance counters lack the processors.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/running_program.h"

namespace {

using namespace quillon_test;

const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Quillon Manager";

std::optional<std::wstring> ReadSetting(const wchar_t* name) {
  wchar_t data[256] = {};
  DWORD size = sizeof data;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, name, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(data);
}

// Presses and releases each key in turn, as the keyboard delivers them.
void TypeKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    for (bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = key;
      input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// Opens the memory optimizer's tab and gives "Limit Free Memory" the focus.
HWND FocusLimitBox(HWND main) {
  ClickAt(FindControl(main, L"ButtonsLbl(6)"));
  HWND strip = FindControl(main, L"TarvelTab4");
  HWND optimizer = FindControl(main, L"Frame4");
  if (!strip || !optimizer || !WaitFor([&] { return IsWindowVisible(strip) != 0; }, 10s)) return nullptr;
  RECT area{};
  GetClientRect(strip, &area);
  ClickAt(strip, area.right / 4, area.bottom / 2);
  if (!WaitFor([&] { return IsWindowVisible(optimizer) != 0; }, 10s)) return nullptr;
  HWND box = FindControl(main, L"Text2(3)");
  SetForegroundWindow(main);
  ClickAt(box);
  // Typed keys go to the foreground window's focus.
  return WaitFor([&] { return GetForegroundWindow() == main && FocusOf(main) == box; }, 10s) ? box : nullptr;
}

// Where the scroll bar beside a number box stands: it moves when the box's
// value is taken.
int SpinPosition(HWND spin) {
  DWORD_PTR position = 0;
  SendMessageTimeoutW(spin, SBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 5000, &position);
  return static_cast<int>(position);
}

class QuillonManagerInput : public testing::TestWithParam<WORD> {
 protected:
  ~QuillonManagerInput() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"LimitFreeMemory"); }
};

// Typed, then committed with Enter or by leaving with Tab, the value is the
// one the rules use and the one stored at exit.
TEST_P(QuillonManagerInput, ATypedLimitIsTakenAndStoredAtExit) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND box = FocusLimitBox(main);
  ASSERT_NE(box, nullptr) << "the box did not take the focus";
  HWND spin = FindControl(main, L"VScroll4");
  ASSERT_NE(spin, nullptr);
  const int before = SpinPosition(spin);
  // Entering the box selected its value: typing replaces it.
  TypeKeys({'1', '2', '3', '4', GetParam()});
  // The keys wait in the program's queue behind anything sent to it, such as
  // the end of the session: the value is taken once the scroll bar moves.
  EXPECT_TRUE(WaitFor([&] { return SpinPosition(spin) != before; }, 10s)) << "the value was not taken";
  EXPECT_EQ(WindowText(box), L"1234");
  if (GetParam() == VK_TAB) {
    EXPECT_NE(FocusOf(main), box) << "Tab moves on";
  }
  ASSERT_TRUE(program.EndSession(main));
  EXPECT_EQ(ReadSetting(L"LimitFreeMemory"), std::optional<std::wstring>(L"1234"));
}

INSTANTIATE_TEST_SUITE_P(EnterAndTab, QuillonManagerInput, testing::Values(WORD{VK_RETURN}, WORD{VK_TAB}));

// Wine's counters have no processors: the program reads the processors' own
// times instead, starts without a box, and its first bar follows a busy
// processor.
TEST(QuillonManagerProcessors, TheBarsMoveWithoutAnyStartUpBox) {
  std::atomic<bool> busy{true};
  std::vector<std::thread> spinners;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    spinners.emplace_back([&busy] {
      while (busy.load()) {
      }
    });
  }
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(program.Boxes().empty()) << "a box appeared at start";
  HWND bar = FindControl(main, L"vkBar1(0)");
  ASSERT_NE(bar, nullptr);
  const bool moved = WaitFor(
      [&] {
        const std::wstring text = WindowText(bar);
        return !text.empty() && text != L"0 %";
      },
      20s);
  busy = false;
  for (std::thread& spinner : spinners) spinner.join();
  EXPECT_TRUE(moved) << "the first processor's bar reads " << std::string(WindowText(bar).begin(), WindowText(bar).end());
  EXPECT_TRUE(program.EndSession(main));
}

}  // namespace

namespace {

// A window the user left on a second monitor comes back there. Wine on one
// X screen has a single monitor, so the test needs a machine with two.
TEST(QuillonManagerMonitors, AWindowLeftOnTheSecondMonitorComesBackThere) {
  struct Search {
    std::vector<RECT> others;
  } search;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info) && !(info.dwFlags & MONITORINFOF_PRIMARY))
          reinterpret_cast<Search*>(data)->others.push_back(info.rcWork);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  if (search.others.empty()) GTEST_SKIP() << "this machine shows a single monitor";

  const RECT area = search.others.front();
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const std::wstring left = std::to_wstring(MulDiv(area.left + 40, 1440, dpi)),
                     top = std::to_wstring(MulDiv(area.top + 40, 1440, dpi));
  for (auto [name, value] : {std::pair{L"Left", left}, std::pair{L"Top", top}}) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, name, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  RECT placed{};
  GetWindowRect(main, &placed);
  EXPECT_EQ(placed.left, area.left + 40);
  EXPECT_EQ(placed.top, area.top + 40);
  EXPECT_TRUE(program.EndSession(main));
  RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Left");
  RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Top");
}

}  // namespace
