#include "platform/win32/system_errors.h"

#include <shellapi.h>

#include "common/utf.h"

namespace platform::win32 {

SystemError SystemErrorOf(DWORD code) {
  wchar_t* message = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
      reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text(message ? message : L"", length);
  ::LocalFree(message);
  // The system ends its messages with a line break, which a box would show
  // as an empty line.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  return SystemError{code, common::Narrow(text)};
}

SystemError SystemErrorOfResult(HRESULT result) {
  if (HRESULT_FACILITY(result) == FACILITY_WIN32) return SystemErrorOf(HRESULT_CODE(result));
  return SystemErrorOf(static_cast<DWORD>(result));
}

SystemError ShellExecuteError(DWORD lastError, HINSTANCE instApp) {
  const auto code = static_cast<int>(reinterpret_cast<INT_PTR>(instApp));
  // A missing association is told by the result code: Wine leaves the
  // thread's error as its last internal look-up set it.
  if (code == SE_ERR_NOASSOC || code == SE_ERR_ASSOCINCOMPLETE) return SystemErrorOf(ERROR_NO_ASSOCIATION);
  if (lastError != ERROR_SUCCESS) return SystemErrorOf(lastError);
  switch (code) {
    case SE_ERR_FNF: return SystemErrorOf(ERROR_FILE_NOT_FOUND);
    case SE_ERR_PNF: return SystemErrorOf(ERROR_PATH_NOT_FOUND);
    case SE_ERR_ACCESSDENIED: return SystemErrorOf(ERROR_ACCESS_DENIED);
    case SE_ERR_OOM: return SystemErrorOf(ERROR_NOT_ENOUGH_MEMORY);
    case SE_ERR_SHARE: return SystemErrorOf(ERROR_SHARING_VIOLATION);
    case SE_ERR_DLLNOTFOUND: return SystemErrorOf(ERROR_DLL_NOT_FOUND);
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDEBUSY: return SystemErrorOf(ERROR_DDE_FAIL);
    default: return SystemErrorOf(ERROR_GEN_FAILURE);
  }
}

}  // namespace platform::win32
