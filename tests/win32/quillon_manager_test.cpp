// QuillonManager.exe for real: start, caption, single instance, the close box
// and the end of the session.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "common/product.h"

namespace {

using namespace std::chrono_literals;

const std::wstring kProgram = std::wstring(L"" QUILLON_BIN_DIR) + L"/QuillonManager.exe";

std::wstring ExpectedCaption() {
  return L" Quillon Manager  v" + std::to_wstring(common::kVersionMajor) + L"." +
         std::to_wstring(common::kVersionMinor);
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

std::wstring WindowText(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// The first top-level window of `pid` that passes `accept`.
HWND FindProcessWindow(DWORD pid, const std::function<bool(HWND)>& accept) {
  struct Search {
    DWORD pid;
    const std::function<bool(HWND)>* accept;
    HWND found = nullptr;
  } search{pid, &accept};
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

bool IsMessageBox(HWND window) {
  wchar_t className[32] = {};
  GetClassNameW(window, className, 32);
  return std::wstring(className) == L"#32770" && IsWindowVisible(window);
}

class RunningProgram {
 public:
  RunningProgram() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + kProgram + L"\"";
    started_ = CreateProcessW(kProgram.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_) != 0;
  }
  ~RunningProgram() {
    if (!started_) return;
    if (Running()) {
      TerminateProcess(process_.hProcess, 1);
      WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return started_; }
  DWORD Pid() const { return process_.dwProcessId; }
  bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
  bool WaitForExit(DWORD ms) const { return WaitForSingleObject(process_.hProcess, ms) == WAIT_OBJECT_0; }
  DWORD ExitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

  // Answers the start-up message boxes as a user would (under Wine the
  // processor counters cannot be added, which the program reports), and
  // waits for the main window to show.
  HWND WaitForMainWindow() {
    HWND main = nullptr;
    WaitFor([&] {
      if (HWND box = FindProcessWindow(Pid(), IsMessageBox)) {
        boxes_.push_back(BoxText(box));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        std::this_thread::sleep_for(200ms);
      }
      main = FindProcessWindow(Pid(), [](HWND w) { return IsWindowVisible(w) && WindowText(w) == ExpectedCaption(); });
      return main != nullptr || !Running();
    });
    return main;
  }
  const std::vector<std::wstring>& Boxes() const { return boxes_; }

 private:
  static std::wstring BoxText(HWND box) {
    std::wstring texts;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM param) -> BOOL {
          reinterpret_cast<std::wstring*>(param)->append(WindowText(child)).append(L"|");
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
  }

  PROCESS_INFORMATION process_{};
  bool started_ = false;
  std::vector<std::wstring> boxes_;
};

TEST(QuillonManager, StartsAndShowsItsMainWindowWithTheCaption) {
  RunningProgram program;
  ASSERT_TRUE(program.Started()) << "cannot start " << std::string(kProgram.begin(), kProgram.end());
  HWND main = program.WaitForMainWindow();
  ASSERT_NE(main, nullptr) << "no main window; exit code " << program.ExitCode();
  EXPECT_EQ(WindowText(main), ExpectedCaption());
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
  EXPECT_NE(SendMessageW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), 0) << "the program must agree to end";
  SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, nullptr);
  EXPECT_TRUE(program.WaitForExit(20000)) << "still running after the end of the session";
}

}  // namespace
