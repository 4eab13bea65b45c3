#include "platform/win32/win32_launcher.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <vector>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_errors.h"
#include "platform/win32/whole_file.h"

namespace platform::win32 {
namespace {

// ShellExecuteEx without the shell's own error boxes: the caller tells the
// user, naming the file. Empty when the request was carried out.
std::optional<SystemError> Execute(const wchar_t* verb, std::string_view file, std::string_view parameters) {
  const std::wstring path = common::Widen(file);
  const std::wstring arguments = common::Widen(parameters);
  SHELLEXECUTEINFOW request{};
  request.cbSize = sizeof request;
  request.fMask = SEE_MASK_FLAG_NO_UI;
  request.hwnd = ::GetDesktopWindow();
  request.lpVerb = verb;
  request.lpFile = path.c_str();
  request.lpParameters = arguments.empty() ? nullptr : arguments.c_str();
  request.nShow = SW_SHOWNORMAL;
  if (::ShellExecuteExW(&request)) return std::nullopt;
  return ShellExecuteError(::GetLastError(), request.hInstApp);
}

}  // namespace

std::optional<OpenFailure> Win32Launcher::OpenDocument(std::string_view path, std::string_view parameters) {
  const std::optional<SystemError> error = Execute(L"open", path, parameters);
  if (!error) return std::nullopt;
  return OpenFailure{error->number == ERROR_NO_ASSOCIATION, *error};
}

std::optional<SystemError> Win32Launcher::StartProgram(std::string_view program, std::string_view arguments) {
  return Execute(nullptr, program, arguments);
}

ShellLink Win32Launcher::ReadShellLink(std::string_view linkPath) {
  const ComInitialization com(COINIT_APARTMENTTHREADED);
  if (!com.usable()) return {{}, SystemErrorOfResult(com.result())};
  ComPtr<IShellLinkW> link;
  HRESULT result = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.put_void());
  if (FAILED(result)) return {{}, SystemErrorOfResult(result)};
  ComPtr<IPersistFile> file;
  result = link->QueryInterface(IID_IPersistFile, file.put_void());
  if (FAILED(result)) return {{}, SystemErrorOfResult(result)};
  const std::wstring path = common::Widen(linkPath);
  result = file->Load(path.c_str(), STGM_READ);
  if (FAILED(result)) return {{}, SystemErrorOfResult(result)};
  // Room for the longest path the file system allows, not only MAX_PATH.
  std::vector<wchar_t> target(32768, L'\0');
  // The raw path keeps "%SystemRoot%" as the link stores it; the caller
  // replaces the variables. S_FALSE: the link has no file-system path.
  result = link->GetPath(target.data(), static_cast<int>(target.size()), nullptr, SLGP_RAWPATH);
  if (FAILED(result)) return {{}, SystemErrorOfResult(result)};
  if (result != S_OK) return {};
  return {common::Narrow(target.data()), std::nullopt};
}

std::optional<std::string> Win32Launcher::ReadSmallFile(std::string_view path) {
  return ReadWholeFile(common::Widen(path));
}

bool Win32Launcher::ReplaceSmallFile(std::string_view path, std::string_view bytes) {
  return ReplaceWholeFile(common::Widen(path), bytes);
}

}  // namespace platform::win32
