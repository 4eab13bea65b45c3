#include "platform/win32/win32_os.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/utf.h"
#include "platform/win32/code_page.h"
#include "platform/win32/handles.h"
#include "platform/win32/library_function.h"
#include "platform/win32/process_launch.h"
#include "platform/win32/system_errors.h"
#include "platform/win32/wide_buffer.h"

namespace platform::win32 {
namespace {

// A folder as the programs use it: with a trailing backslash.
std::string WithTrailingBackslash(const std::optional<std::wstring>& folder) {
  if (!folder) return {};
  std::string text = common::Narrow(*folder);
  if (!text.ends_with('\\')) text += '\\';
  return text;
}

}  // namespace

struct Win32Os::Claims {
  std::vector<UniqueHandle> mutexes;
};

Win32Os::Win32Os() : claims_(std::make_unique<Claims>()) {}
Win32Os::~Win32Os() = default;

std::uint32_t Win32Os::Version() {
#ifdef _MSC_VER
#pragma warning(suppress : 4996)  // deprecated, but its raw value is what the callers test
#endif
  return ::GetVersion();
}

std::optional<bool> Win32Os::IsUserAdmin() {
  // Membership of the Administrators group in the effective token; a filtered
  // (non-elevated) token does not count, as the programs need the rights.
  BYTE sid[SECURITY_MAX_SID_SIZE];
  DWORD sidSize = sizeof sid;
  if (!::CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, sid, &sidSize)) return std::nullopt;
  BOOL member = FALSE;
  if (!::CheckTokenMembership(nullptr, sid, &member)) return std::nullopt;
  return member != FALSE;
}

bool Win32Os::ClaimSingleInstance(std::string_view name) {
  UniqueHandle mutex(::CreateMutexW(nullptr, FALSE, common::Widen(name).c_str()));
  const DWORD error = ::GetLastError();
  // A mutex of that name made by another user's instance cannot even be
  // opened; any other failure tells nothing, and the start goes on.
  if (!mutex) return error != ERROR_ACCESS_DENIED;
  if (error == ERROR_ALREADY_EXISTS) return false;
  claims_->mutexes.push_back(std::move(mutex));
  return true;
}

std::string Win32Os::SystemFolder() {
  return WithTrailingBackslash(ReadWideString(
      [](wchar_t* buffer, DWORD capacity) { return ::GetSystemDirectoryW(buffer, capacity); }));
}

std::string Win32Os::WindowsFolder() {
  return WithTrailingBackslash(ReadWideString(
      [](wchar_t* buffer, DWORD capacity) { return ::GetWindowsDirectoryW(buffer, capacity); }));
}

namespace {

// The program file's full path, split at its last backslash.
struct ModulePath {
  std::wstring folder;
  std::wstring file;
};

std::optional<ModulePath> ReadModulePath() {
  const auto path = ReadWideString([](wchar_t* buffer, DWORD capacity) {
    return ::GetModuleFileNameW(nullptr, buffer, capacity);
  });
  if (!path) return std::nullopt;
  const std::size_t lastBackslash = path->rfind(L'\\');
  if (lastBackslash == std::wstring::npos) return std::nullopt;
  return ModulePath{path->substr(0, lastBackslash), path->substr(lastBackslash + 1)};
}

}  // namespace

std::string Win32Os::AppFolder() {
  const auto path = ReadModulePath();
  return path ? common::Narrow(path->folder) : std::string();
}

std::string Win32Os::ExeName() {
  const auto path = ReadModulePath();
  if (!path) return {};
  const std::size_t dot = path->file.rfind(L'.');
  return common::Narrow(dot == std::wstring::npos ? path->file : path->file.substr(0, dot));
}

std::string Win32Os::UserName() {
  wchar_t name[256] = {};
  DWORD size = 256;
  if (!::GetUserNameW(name, &size)) return {};
  return common::Narrow(name);
}

std::optional<std::string> Win32Os::LastShutdownText() {
  FILETIME shutdown{};
  DWORD size = sizeof shutdown;
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Windows", L"ShutdownTime",
                     RRF_RT_REG_BINARY, nullptr, &shutdown, &size) != ERROR_SUCCESS ||
      size != sizeof shutdown) {
    return std::nullopt;
  }
  SYSTEMTIME universal{}, local{};
  if (!::FileTimeToSystemTime(&shutdown, &universal) ||
      !::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
    return std::nullopt;
  }
  wchar_t date[80] = {}, time[80] = {};
  ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &local, nullptr, date, 80);
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &local, nullptr, time, 80);
  return common::Narrow(date) + " (" + common::Narrow(time) + ")";
}

bool Win32Os::ShellOpen(std::string_view path) {
  const std::wstring file = common::Widen(path);
  // No verb: the file type's default action. Values above 32 mean success.
  const auto result = reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

std::optional<SystemError> Win32Os::ShowFileProperties(std::string_view path) {
  const std::wstring file = common::Widen(path);
  SHELLEXECUTEINFOW request{};
  request.cbSize = sizeof request;
  // The verb lives in the file's context menu, which only the item's ID list
  // reaches. The shell's own error box stays off: the caller names the file
  // in its box.
  request.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_FLAG_NO_UI;
  request.lpVerb = L"properties";
  request.lpFile = file.c_str();
  request.nShow = SW_SHOWNORMAL;
  if (::ShellExecuteExW(&request)) return std::nullopt;
  return ShellExecuteError(::GetLastError(), request.hInstApp);
}

bool Win32Os::PlaySoundSync(std::string_view wavPath) {
  // The sound library (and the audio codecs behind it) is loaded when the
  // first sound plays, and kept: most runs of the program play none.
  static const auto play = LibraryFunction<decltype(&::PlaySoundW)>(::LoadLibraryW(L"winmm.dll"), "PlaySoundW");
  if (!play) return false;
  const std::wstring file = common::Widen(wavPath);
  // Only a file: a name that is none is not looked up as a system sound, and
  // a missing file gives silence rather than the default beep.
  return play(file.c_str(), nullptr, SND_FILENAME | SND_SYNC | SND_NODEFAULT) != FALSE;
}

void Win32Os::Sleep(std::chrono::milliseconds duration) { ::Sleep(static_cast<DWORD>(duration.count())); }

namespace {

// One separator of the user's number format; `fallback` when the system
// does not give one (a separator has at most three characters).
std::string LocaleSeparator(LCTYPE item, const char* fallback) {
  wchar_t text[8] = {};
  if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, 8) <= 1) return fallback;
  return common::Narrow(text);
}

}  // namespace

common::NumberSeparators Win32Os::UserNumberSeparators() {
  return common::NumberSeparators{LocaleSeparator(LOCALE_STHOUSAND, ","), LocaleSeparator(LOCALE_SDECIMAL, ".")};
}

std::string Win32Os::AnsiToUtf8(std::string_view bytes) { return win32::AnsiToUtf8(bytes); }


bool Win32Os::RunHiddenAndWait(std::string_view exePath, std::string_view arguments,
                               std::chrono::milliseconds limit) {
  if (exePath.empty()) return false;
  const UniqueHandle process = LaunchProcess(common::Widen(exePath), common::Widen(arguments),
                                             Launch{.showCommand = SW_HIDE, .creationFlags = HIGH_PRIORITY_CLASS});
  if (!process) return false;
  ::WaitForSingleObject(process.get(), static_cast<DWORD>(std::clamp<std::chrono::milliseconds::rep>(
                                             limit.count(), 0, INFINITE - 1)));
  return true;
}

}  // namespace platform::win32
