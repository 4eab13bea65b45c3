/*
 * Drives another process's windows from outside using only window messages and enumeration. It
 * finds a process's top-level windows, finds controls by a "ControlName" property holding a global
 * atom, reads text, clicks, picks combo entries and opens tray menus. RunningProgram starts the
 * program, and WaitForMainWindow answers start-up message boxes while polling for the main window,
 * then records it. The destructor uses that recorded window to end the program through a log-off
 * sequence, falling back to termination. WaitFor's polling underlies every wait.
 */
#include "support/running_program.h"

#include <thread>

#include "common/product.h"

namespace quillon_test {

std::wstring ProgramFolder() { return L"" QUILLON_BIN_DIR; }

std::wstring ExpectedMainCaption() {
  // The caption is matched exactly, leading space and double space included: a version 3.1 gives "
  // Quillon Manager  v3.1".
  return L" Quillon Manager  v" + std::to_wstring(common::kVersionMajor) + L"." +
         std::to_wstring(common::kVersionMinor);
}

// Polls every 50 ms. The last check after the deadline lets a condition that turned true during
// the final sleep still count, and a zero limit still checks once.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

std::wstring WindowText(HWND window) {
  // GetWindowText answers the stored caption for another process's window,
  // which is not what an edit box shows; the message asks the box itself.
  wchar_t text[512] = {};
  DWORD_PTR copied = 0;
  // The 5-second timeout and SMTO_ABORTIFHUNG keep a hung target from holding up the test; on
  // failure the buffer stays zeroed and an empty string comes back.
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
  return text;
}

void ClickAt(HWND window, int x, int y) {
  RECT area{};
  GetClientRect(window, &area);
  // A negative coordinate means the centre: for a 200 by 80 client area, (-1, -1) clicks at (100,
  // 40).
  const LPARAM point = MAKELPARAM(x < 0 ? area.right / 2 : x, y < 0 ? area.bottom / 2 : y);
  // SendMessageW returns only after each message is handled, so the click has taken effect by the
  // time ClickAt returns.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageW(window, WM_LBUTTONUP, 0, point);
}

bool ShowSection(HWND main, int index) {
  // Section buttons are named by index, e.g. ButtonsLbl(6) for the options section.
  HWND button = FindControl(main, L"ButtonsLbl(" + std::to_wstring(index) + L")");
  if (!button) return false;
  ClickAt(button);
  return true;
}

HWND FindProcessWindow(DWORD pid, const std::function<bool(HWND)>& accept) {
  struct Search {
    DWORD pid;
    const std::function<bool(HWND)>* accept;
    HWND found = nullptr;
  } search{pid, &accept};
  // Returning FALSE stops enumeration at the first match. The state travels through LPARAM because
  // a capture-free lambda is needed to convert to a plain callback.
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s->pid && (*s->accept)(window)) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool ChooseEntry(HWND combo, const std::wstring& text) {
  const LRESULT index = SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(text.c_str()));
  if (index == CB_ERR) return false;
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // CB_SETCURSEL sends no notification, so CBN_SELCHANGE is sent to the parent by hand to run the
  // program's own handler.
  SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  return true;
}

HWND WaitForShownWindow(DWORD pid, const std::wstring& captionPart, std::chrono::milliseconds limit) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        found = FindProcessWindow(pid, [&](HWND w) {
          // Visibility is tested first, so hidden windows never cost a cross-process text query.
          return IsWindowVisible(w) && WindowText(w).find(captionPart) != std::wstring::npos;
        });
        return found != nullptr;
      },
      limit);
  return found;
}

HWND FindControl(HWND parent, const std::wstring& name) {
  struct Search {
    const std::wstring* name;
    HWND found = nullptr;
  } search{&name};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        wchar_t text[128] = {};
        // The property's handle value holds an atom; 0 means the control has no name. A name
        // longer than 127 characters would be cut and never match.
        const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(child, L"ControlName")));
        if (atom != 0 && GlobalGetAtomNameW(atom, text, 128) > 0 && *s->name == text) {
          s->found = child;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

namespace {

// #32770 is the dialog class that message boxes use; only visible ones count.
bool IsMessageBox(HWND window) {
  wchar_t className[32] = {};
  GetClassNameW(window, className, 32);
  return std::wstring(className) == L"#32770" && IsWindowVisible(window);
}

std::wstring BoxText(HWND box) {
  std::wstring texts;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM param) -> BOOL {
        // Each child's text is followed by a bar, so children reading A and OK give "A|OK|".
        reinterpret_cast<std::wstring*>(param)->append(WindowText(child)).append(L"|");
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

}  // namespace

RunningProgram::RunningProgram(const std::wstring& exeName) {
  const std::wstring path = ProgramFolder() + L"/" + exeName;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // No handles are inherited and no arguments are passed; the quoted path is argv[0].
  std::wstring commandLine = L"\"" + path + L"\"";
  started_ = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process_) != 0;
}

RunningProgram::~RunningProgram() {
  if (!started_) return;
  // Ended as at log-off where it can be: a killed program leaves its global
  // atoms (the names of its controls) behind for the tests that follow.
  if (Running() && !(main_ && EndSession(main_))) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 10000);
  }
  // Both handles from CreateProcessW stay open for the object's life, since Running, ExitCode and
  // the waits use them.
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool RunningProgram::Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

bool RunningProgram::WaitForExit(DWORD ms) const { return WaitForSingleObject(process_.hProcess, ms) == WAIT_OBJECT_0; }

DWORD RunningProgram::ExitCode() const {
  // STILL_ACTIVE is kept if the query fails, and it is also what a running process reports.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

HWND RunningProgram::WaitForMainWindow(bool visible) {
  HWND main = nullptr;
  WaitFor([&] {
    // A message box found on a pass is recorded, dismissed with IDOK and given 200 ms to close
    // before the main window is searched for.
    if (HWND box = FindProcessWindow(Pid(), IsMessageBox)) {
      boxes_.push_back(BoxText(box));
      PostMessageW(box, WM_COMMAND, IDOK, 0);
      std::this_thread::sleep_for(200ms);
    }
    main = FindProcessWindow(Pid(), [&](HWND w) {
      return (!visible || IsWindowVisible(w)) && WindowText(w) == ExpectedMainCaption();
    });
    // A hidden start is complete once its first sampling has shown in the status panel.
    if (main && !visible && WindowText(FindControl(main, L"StatusLbl(0)")).empty()) main = nullptr;
    // Stops early once the program has exited, so a failed start returns null without waiting out
    // the 30-second default.
    return main != nullptr || !Running();
  });
  // Only a found window is stored, so a later failed call keeps the window seen before for the
  // destructor.
  if (main) main_ = main;
  return main;
}

bool RunningProgram::EndSession(HWND main) {
  DWORD_PTR agreed = 0;
  // A failed or timed-out send, or a zero answer, means the program refused; WM_ENDSESSION is then
  // never sent.
  if (!SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, &agreed) ||
      agreed == 0) {
    return false;
  }
  SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, nullptr);
  // After WM_ENDSESSION the program must exit on its own within 20 seconds.
  return WaitForExit(20000);
}

std::vector<HWND> TrayIconWindows(DWORD pid) {
  struct Search {
    DWORD pid;
    std::vector<HWND> found;
  } search{pid, {}};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        // Every matching window is collected, because OpenTrayMenu tries each in turn.
        if (owner == s.pid && std::wstring(name) == L"QuillonTrayIcon") s.found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND OpenTrayMenu(DWORD pid) {
  for (HWND icon : TrayIconWindows(pid)) {
    // Posted the way a notification-area callback arrives: message WM_APP + 1, icon id 1 and the
    // mouse message in lParam.
    PostMessageW(icon, WM_APP + 1, 1, WM_RBUTTONDOWN);
    HWND menu = nullptr;
    // #32768 is the pop-up menu class. A menu that exists but is hidden keeps the wait going, for
    // up to 2 seconds per icon.
    if (WaitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); }, 2s))
      return menu;
    // A live icon: it ignores the mouse.
  }
  return nullptr;
}

}  // namespace quillon_test
