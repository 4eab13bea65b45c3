#include "platform/win32/win32_launcher.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "common/utf.h"
#include "platform/win32/code_page.h"
#include "platform/win32/handles.h"
#include "platform/win32/whole_file.h"

namespace platform::win32 {

bool Win32Launcher::OpenDocument(std::string_view path) {
  const std::wstring file = common::Widen(path);
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(::GetDesktopWindow(), L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result > 32) return true;
  if (result != SE_ERR_NOASSOC) return false;
  // No program for this type: the shell asks the user which one to use.
  OPENASINFO info{};
  info.pcszFile = file.c_str();
  info.oaifInFlags = OAIF_ALLOW_REGISTRATION | OAIF_REGISTER_EXT | OAIF_EXEC;
  return SUCCEEDED(::SHOpenWithDialog(nullptr, &info));
}

bool Win32Launcher::StartProgram(std::string_view program, std::string_view arguments) {
  const std::wstring file = common::Widen(program);
  const std::wstring parameters = common::Widen(arguments);
  SHELLEXECUTEINFOW start{};
  start.cbSize = sizeof start;
  start.fMask = SEE_MASK_FLAG_NO_UI;
  start.lpFile = file.c_str();
  start.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  start.nShow = SW_SHOWNORMAL;
  return ::ShellExecuteExW(&start) != FALSE;
}

std::optional<std::string> Win32Launcher::ShellLinkTarget(std::string_view linkPath) {
  const ComInitialization com(COINIT_APARTMENTTHREADED);
  if (!com.usable()) return std::nullopt;
  ComPtr<IShellLinkW> link;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.put_void())))
    return std::nullopt;
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void()))) return std::nullopt;
  const std::wstring path = common::Widen(linkPath);
  if (FAILED(file->Load(path.c_str(), STGM_READ))) return std::nullopt;
  wchar_t target[MAX_PATH] = {};
  // S_FALSE: the link has no file-system path (a printer, a control-panel item).
  if (link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH) != S_OK || target[0] == L'\0') return std::nullopt;
  return common::Narrow(target);
}

std::optional<std::string> Win32Launcher::ReadTextFile(std::string_view path) {
  const std::optional<std::string> bytes = ReadWholeFile(common::Widen(path));
  if (!bytes) return std::nullopt;
  return AnsiToUtf8(*bytes);
}

bool Win32Launcher::ReplaceTextFile(std::string_view path, std::string_view text) {
  return ReplaceWholeFile(common::Widen(path), Utf8ToAnsi(text));
}

}  // namespace platform::win32
