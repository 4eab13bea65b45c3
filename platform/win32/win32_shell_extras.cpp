#include "platform/win32/win32_shell_extras.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include "common/ascii.h"
#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/process_launch.h"

namespace platform::win32 {

bool Win32ShellExtras::DeleteUserKey(std::string_view subKey) {
  const LSTATUS status = RegDeleteKeyW(HKEY_CURRENT_USER, common::Widen(subKey).c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

void Win32ShellExtras::ClearRecentDocuments() { SHAddToRecentDocs(SHARD_PATHW, nullptr); }

void Win32ShellExtras::EmptyRecycleBin() {
  // Every drive's bin; Windows asks the user first.
  SHEmptyRecycleBinW(GetActiveWindow(), nullptr, SHERB_NOPROGRESSUI);
}

void Win32ShellExtras::SendKeys(std::span<const KeyStroke> strokes) {
  for (const KeyStroke& stroke : strokes) {
    keybd_event(static_cast<BYTE>(stroke.virtualKey), 0, stroke.down ? 0 : KEYEVENTF_KEYUP, 0);
  }
}

void Win32ShellExtras::StartScreenSaver() {
  // The default window procedure starts the chosen screen saver for any window.
  DefWindowProcW(GetDesktopWindow(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
}

void Win32ShellExtras::SetScreenSaverActive(bool active) {
  SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, active ? TRUE : FALSE, nullptr, 0);
}

bool Win32ShellExtras::RunScreenSaver(std::string_view path) {
  // Nobody waits for the screen saver.
  return static_cast<bool>(LaunchProcess(common::Widen(path), L"/s", Launch{.showCommand = SW_SHOWNORMAL}));
}

std::vector<std::string> Win32ShellExtras::ScreenSaverFiles(std::string_view folder) {
  std::vector<std::string> files;
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle search(FindFirstFileW((common::Widen(folder) + L"*.scr").c_str(), &found));
  if (!search) return files;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string name = common::Narrow(found.cFileName);
    // "*.scr" also matches longer extensions through their short names.
    if (name.size() >= 4 && common::EqualsIgnoringCase(std::string_view(name).substr(name.size() - 4), ".scr"))
      files.push_back(std::move(name));
  } while (FindNextFileW(search.get(), &found));
  return files;
}

std::optional<std::string> Win32ShellExtras::ScreenSaverTitle(std::string_view path) {
  // Loaded for its resources only: none of its code runs.
  const UniqueModule module(LoadLibraryExW(common::Widen(path).c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
  if (!module) return std::nullopt;
  const wchar_t* text = nullptr;
  const int length = LoadStringW(module.get(), 1, reinterpret_cast<wchar_t*>(&text), 0);
  if (length <= 0 || text == nullptr) return std::nullopt;
  return common::Narrow(std::wstring(text, static_cast<std::size_t>(length)));
}

}  // namespace platform::win32
