#pragma once
// Starts QuillonManager.exe from the assembled program folder and drives it
// from outside, as a user or Windows would.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quillon_test {

using namespace std::chrono_literals;

// The program folder the build assembles (the .exe files and their data).
std::wstring ProgramFolder();
std::wstring ExpectedMainCaption();

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s);
std::wstring WindowText(HWND window);
// The first top-level window of `pid` that passes `accept`.
HWND FindProcessWindow(DWORD pid, const std::function<bool(HWND)>& accept);
// Chooses the entry of a drop-down list whose text is `text`, as the
// user's pick does; false when there is none.
bool ChooseEntry(HWND combo, const std::wstring& text);
// Waits for a shown top-level window of `pid` whose caption holds
// `captionPart`; null when none came within `limit`.
HWND WaitForShownWindow(DWORD pid, const std::wstring& captionPart, std::chrono::milliseconds limit = 20s);
// The first child of `parent` (at any depth) whose "ControlName" is `name`.
HWND FindControl(HWND parent, const std::wstring& name);
// A left-button press and release at a point of `window`'s client area
// (its centre by default), as the mouse delivers them.
void ClickAt(HWND window, int x = -1, int y = -1);

// Presses the main window's section button `index`, as a user opens a page:
// the windows a page holds are made when it is first shown. False when
// there is no such button.
bool ShowSection(HWND main, int index);
// The section buttons' indexes (as app::Section numbers them).
inline constexpr int kPerformanceSection = 0;
inline constexpr int kOptionsSection = 6;

// The hidden windows of a program's notification-area icons.
std::vector<HWND> TrayIconWindows(DWORD pid);
// Right-clicks the program's icons until one opens its menu; the menu's
// window, or null.
HWND OpenTrayMenu(DWORD pid);

class RunningProgram {
 public:
  explicit RunningProgram(const std::wstring& exeName = L"QuillonManager.exe");
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return started_; }
  DWORD Pid() const { return process_.dwProcessId; }
  bool Running() const;
  bool WaitForExit(DWORD ms) const;
  DWORD ExitCode() const;

  // Answers the start-up message boxes as a user would (under Wine the
  // processor counters cannot be added, which the program reports) and
  // waits for the main window; null when none appeared.
  HWND WaitForMainWindow(bool visible = true);
  const std::vector<std::wstring>& Boxes() const { return boxes_; }
  // Ends the session as Windows does at log-off; true when the program ended.
  // A program still running at the end of a test is ended so, once its main
  // window was seen; otherwise it is terminated.
  bool EndSession(HWND main);

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
  HWND main_ = nullptr;
  std::vector<std::wstring> boxes_;
};

}  // namespace quillon_test
