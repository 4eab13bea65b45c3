// QuillonManager.exe's network page on the real interface table: traffic
// over the loopback moves the chosen interface's download figure.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "support/loopback.h"
#include "support/running_program.h"

namespace {

using namespace quillon_test;

const wchar_t kSettingsKey[] = L"Software\\VB and VBA Program Settings\\Tarvel\\Quillon Manager";

// The choice of the table's first interface, as a user who picked it keeps it.
struct FirstInterfaceChosen {
  FirstInterfaceChosen() {
    // An earlier run's choice names its interface, which would win.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Cur_Adapter_Identity");
    const std::wstring first = L"1";
    RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Cur_Index_Adapter", REG_SZ, first.c_str(),
                    static_cast<DWORD>((first.size() + 1) * sizeof(wchar_t)));
  }
  ~FirstInterfaceChosen() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"Cur_Index_Adapter"); }
};

TEST(QuillonManagerNetwork, LoopbackTrafficMovesTheDownloadFigure) {
  const FirstInterfaceChosen chosen;
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ClickAt(FindControl(main, L"ButtonsLbl(11)"));
  HWND page = FindControl(main, L"Frame1(6)");
  HWND adapter = FindControl(main, L"Combo5");
  HWND download = FindControl(main, L"Label48");
  ASSERT_TRUE(page && adapter && download);
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(page) != 0; }, 10s));
  // Wine lists the loopback first.
  if (WindowText(adapter) != L"lo") GTEST_SKIP() << "the first interface is not the loopback here";

  std::atomic<bool> sending{true};
  std::thread traffic([&sending] {
    while (sending.load()) SendOverLoopback(16 * 1024 * 1024);
  });
  // Two ticks of the default two-second period, and some slack.
  const bool moved = WaitFor(
      [&] {
        const std::wstring text = WindowText(download);
        return !text.empty() && text != L"0 KB/s";
      },
      8s);
  sending = false;
  traffic.join();
  EXPECT_TRUE(moved) << "download reads " << std::string(WindowText(download).begin(), WindowText(download).end());
  EXPECT_TRUE(program.EndSession(main));
}

}  // namespace
