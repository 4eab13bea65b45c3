#include "support/x_input.h"

#include <windows.h>

#include "support/wine.h"

namespace quillon_test {
namespace {

// Wine shows the Linux root as drive Z:, and its start.exe runs a Linux
// program given by its Linux path.
const wchar_t kXdotoolSeenFromWine[] = L"Z:\\usr\\bin\\xdotool";
constexpr DWORD kRunLimitMs = 10000;

// Runs xdotool with `arguments` (plain ASCII) and waits for its end.
bool RunXdotool(const std::string& arguments) {
  std::wstring commandLine = L"start.exe /wait /unix /usr/bin/xdotool ";
  commandLine.append(arguments.begin(), arguments.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  const bool ended = WaitForSingleObject(process.hProcess, kRunLimitMs) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hProcess);
  // What the input set off in the windows settles before the test looks.
  Sleep(400);
  return ended;
}

}  // namespace

bool XKeysAvailable() {
  return RunningUnderWine() && GetFileAttributesW(kXdotoolSeenFromWine) != INVALID_FILE_ATTRIBUTES;
}

bool PressXKeys(const std::string& chord) { return RunXdotool("key --delay 60 " + chord); }

bool ClickXAt(int x, int y) {
  return RunXdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

}  // namespace quillon_test
