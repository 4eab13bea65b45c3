// The Windows side of scripts/footprint.sh:
//   footprint_probe start <program> [arguments]  starts the program, waits for
//       its first shown window and prints "<process id> <milliseconds>"
//       (-1 when no window showed within a minute); the program keeps running.
//   footprint_probe close <process id>  sends every shown top-level window of
//       the process its close command, as the close box does, and waits until
//       none is shown any more.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollPeriod = std::chrono::milliseconds(5);

struct WindowSearch {
  DWORD pid = 0;
  HWND found = nullptr;
};

HWND ShownWindowOf(DWORD pid) {
  WindowSearch search{pid};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto& s = *reinterpret_cast<WindowSearch*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != s.pid || !IsWindowVisible(window)) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Polls `done` until it holds or `limit` passes; true when it held.
template <typename Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(kPollPeriod);
  }
  return true;
}

int Start(int argc, wchar_t** argv) {
  std::wstring commandLine;
  for (int i = 2; i < argc; ++i) {
    if (!commandLine.empty()) commandLine += L' ';
    commandLine += L'"';
    commandLine += argv[i];
    commandLine += L'"';
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const auto started = Clock::now();
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", commandLine.c_str(), GetLastError());
    return 1;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const bool shown = WaitUntil([&] { return ShownWindowOf(process.dwProcessId) != nullptr; }, std::chrono::minutes(1));
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
  std::printf("%lu %lld\n", process.dwProcessId, shown ? static_cast<long long>(elapsed.count()) : -1LL);
  return 0;
}

int Close(DWORD pid) {
  // A window that does not hide within a second gets the command again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    HWND window = ShownWindowOf(pid);
    if (!window) return 0;
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitUntil([window] { return !IsWindowVisible(window); }, std::chrono::seconds(1));
  }
  return ShownWindowOf(pid) ? 1 : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc >= 3 && std::wcscmp(argv[1], L"start") == 0) return Start(argc, argv);
  if (argc == 3 && std::wcscmp(argv[1], L"close") == 0) return Close(std::wcstoul(argv[2], nullptr, 10));
  std::fputs("usage: footprint_probe start <program> [arguments] | close <process id>\n", stderr);
  return 2;
}
