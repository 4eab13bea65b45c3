// QuillonManager.exe for real: start, caption, single instance, the close box
// and the end of the session.
#include <windows.h>

#include <gtest/gtest.h>

#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "common/utf.h"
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

// What a start on the performance page needs, and no more: the management
// provider (which brings Direct3D and OpenGL along) and the automation
// library wait for the first list that asks for them, the common dialogs
// (which bring the printer spooler) for the first dialog, the cryptography
// library for the first lock password; the skin's bitmap needs no imaging
// component.
TEST(QuillonManager, AStartLeavesTheLibrariesOfLaterUsesUnloaded) {
  RunningProgram program;
  ASSERT_NE(program.WaitForMainWindow(), nullptr);
  std::this_thread::sleep_for(2s);  // a few ticks
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, program.Pid());
  ASSERT_NE(process, nullptr);
  std::vector<HMODULE> modules(1024);
  DWORD bytes = 0;
  const BOOL listed = EnumProcessModules(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)),
                                         &bytes);
  std::vector<std::wstring> names;
  for (std::size_t i = 0; listed && i < bytes / sizeof(HMODULE) && i < modules.size(); ++i) {
    wchar_t name[MAX_PATH] = {};
    if (GetModuleBaseNameW(process, modules[i], name, MAX_PATH) == 0) continue;
    names.push_back(CharLowerW(name));
  }
  CloseHandle(process);
  ASSERT_TRUE(std::find(names.begin(), names.end(), L"user32.dll") != names.end()) << "the list of modules is read";
  for (const wchar_t* later : {L"wbemprox.dll", L"oleaut32.dll", L"wined3d.dll", L"opengl32.dll", L"comdlg32.dll",
                                L"winspool.drv", L"bcrypt.dll", L"windowscodecs.dll"}) {
    EXPECT_TRUE(std::find(names.begin(), names.end(), later) == names.end())
        << common::Narrow(later) << " is loaded at start";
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

// The sound-file button opens the system's open dialog over the main window;
// a cancel keeps the old file, a chosen file lands in the sound box.
TEST(QuillonManager, TheSoundFileButtonTakesTheFileChosenInTheOpenDialog) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(ShowSection(main, kOptionsSection));
  HWND button = FindControl(main, L"Command2");
  HWND soundBox = FindControl(main, L"Text6");
  ASSERT_TRUE(button && soundBox);
  const std::wstring shipped = WindowText(soundBox);
  const auto openDialog = [&] {
    PostMessageW(button, BM_CLICK, 0, 0);
    HWND dialog = nullptr;
    WaitFor([&] {
      dialog = FindProcessWindow(program.Pid(), [&](HWND w) { return w != main && IsWindowVisible(w); });
      return dialog != nullptr;
    });
    return dialog;
  };

  HWND dialog = openDialog();
  ASSERT_NE(dialog, nullptr) << "no dialog appeared";
  EXPECT_EQ(WindowText(dialog), ExpectedMainCaption());
  EXPECT_FALSE(IsWindowEnabled(main)) << "the dialog is modal";
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }, 10s));
  EXPECT_EQ(WindowText(soundBox), shipped);

  dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring chosen = std::wstring(temp) + L"quillon-chime.wav";
  ASSERT_TRUE(CopyFileW((ProgramFolder() + L"\\optimize.wav").c_str(), chosen.c_str(), FALSE));
  // The file-name field is a combo box on current systems, an edit on older ones.
  for (int id : {0x47c /* cmb13 */, 0x480 /* edt1 */}) SetDlgItemTextW(dialog, id, chosen.c_str());
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitFor([&] { return WindowText(soundBox) == chosen; }, 10s))
      << "the box shows " << common::Narrow(WindowText(soundBox)) << ", not " << common::Narrow(chosen);
  EXPECT_TRUE(program.EndSession(main));
  DeleteFileW(chosen.c_str());
}

// The options button shows the options page; a click on the strip's second
// tab swaps the general options for the memory optimizer's.
TEST(QuillonManager, TheOptionsButtonAndTabStripSwitchThePages) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND performance = FindControl(main, L"Frame1(0)");
  HWND options = FindControl(main, L"Frame2");
  ASSERT_TRUE(performance && options);

  ASSERT_TRUE(ShowSection(main, kOptionsSection));
  HWND general = FindControl(main, L"Frame3");
  HWND optimizer = FindControl(main, L"Frame4");
  HWND strip = FindControl(main, L"TarvelTab4");
  ASSERT_TRUE(general && optimizer && strip) << "the page's windows are made when it shows";
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(options) && IsWindowVisible(general); }, 10s));
  EXPECT_FALSE(IsWindowVisible(performance));
  EXPECT_FALSE(IsWindowVisible(optimizer));

  // Each tab is its caption plus about 15 pixels: on the options page's
  // strip, a quarter of the way along is on the second tab.
  RECT area{};
  GetClientRect(strip, &area);
  ClickAt(strip, area.right / 4, area.bottom / 2);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(optimizer) != 0; }, 10s));
  EXPECT_FALSE(IsWindowVisible(general));
  EXPECT_TRUE(program.EndSession(main));
}

bool InNotificationArea(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = 1;
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// A fresh user gets the main icon and both live icons; switching the CPU
// icon off takes it away at once.
TEST(QuillonManager, TheMainAndBothLiveIconsAreInTheNotificationArea) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  std::vector<HWND> icons;
  EXPECT_TRUE(WaitFor([&] {
    icons = TrayIconWindows(program.Pid());
    return icons.size() == 3;
  }, 10s)) << icons.size() << " icon windows";
  int shown = 0;
  for (HWND icon : icons) shown += InNotificationArea(icon) ? 1 : 0;
  EXPECT_EQ(shown, 3);

  ASSERT_TRUE(ShowSection(main, kOptionsSection));
  SendMessageW(FindControl(main, L"Check1(0)"), BM_CLICK, 0, 0);
  shown = 0;
  for (HWND icon : icons) shown += InNotificationArea(icon) ? 1 : 0;
  EXPECT_EQ(shown, 2) << "the CPU icon is gone";
  SendMessageW(FindControl(main, L"Check1(0)"), BM_CLICK, 0, 0);  // as the next start expects it
  EXPECT_TRUE(program.EndSession(main));
}

// A colour label opens the system's colour dialog over the main window.
TEST(QuillonManager, AColourLabelOpensTheColourDialog) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(ShowSection(main, kOptionsSection));
  HWND label = FindControl(main, L"Label28(0)");
  ASSERT_NE(label, nullptr);
  // Posted: the click runs the dialog's own message loop.
  PostMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  PostMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    dialog = FindProcessWindow(program.Pid(), [&](HWND w) { return w != main && IsWindowVisible(w) &&
                                                                   GetWindow(w, GW_OWNER) == main; });
    return dialog != nullptr;
  }, 10s)) << "no colour dialog";
  EXPECT_FALSE(IsWindowEnabled(main)) << "the dialog is modal";
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog) && IsWindowEnabled(main); }, 10s));
  EXPECT_TRUE(program.EndSession(main));
}

// The way back from the tray: a right click on the main icon opens the menu,
// whose entry "Restore" shows the hidden window again.
TEST(QuillonManager, TheTrayMenuRestoresTheHiddenWindow) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, 10s));

  // The main icon is the one the notification area knows that is not a live
  // icon; the icons' windows report the mouse through their callback message.
  std::vector<HWND> icons = TrayIconWindows(program.Pid());
  ASSERT_FALSE(icons.empty());
  bool opened = false;
  for (HWND icon : icons) {
    PostMessageW(icon, WM_APP + 1, 1, WM_RBUTTONDOWN);
    HWND menu = nullptr;
    if (!WaitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); },
                 2s)) {
      continue;  // a live icon: it ignores the mouse
    }
    opened = true;
    // "Restore" follows the six sub-menus (the Windows extras, the
    // control-panel items and the shortcuts) and a separator.
    for (int entry = 0; entry < 7; ++entry) PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    break;
  }
  ASSERT_TRUE(opened) << "no icon opened a menu";
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(main) != 0; }, 10s)) << "the window is not back";
  EXPECT_TRUE(program.EndSession(main));
}

// The action keys work from anywhere: with the window hidden, Ctrl+Alt+R
// typed into the desktop (here, injected) brings it back.
TEST(QuillonManager, CtrlAltRRestoresTheHiddenWindow) {
  RunningProgram program;
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, 10s));

  const auto key = [](WORD code, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
  };
  INPUT chord[] = {key(VK_LCONTROL, false), key(VK_LMENU, false), key('R', false),
                   key('R', true),          key(VK_LMENU, true), key(VK_LCONTROL, true)};
  ASSERT_EQ(SendInput(static_cast<UINT>(std::size(chord)), chord, sizeof(INPUT)), std::size(chord));
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(main) != 0; }, 10s)) << "the window is not back";
  EXPECT_TRUE(program.EndSession(main));
}

}  // namespace
