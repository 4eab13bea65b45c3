#pragma once
// The system's error codes with their messages, as platform::SystemError.
#include <windows.h>

#include "platform/system_error.h"

namespace platform::win32 {

// A Windows error code and the system's message for it.
SystemError SystemErrorOf(DWORD code);
// A COM result: the Windows error code inside it when it carries one, else
// the result itself.
SystemError SystemErrorOfResult(HRESULT result);
// A refused ShellExecuteEx, from the error it left for the thread (read at
// once after the call) and its old-style result code in hInstApp; a missing
// association always reads as ERROR_NO_ASSOCIATION.
SystemError ShellExecuteError(DWORD lastError, HINSTANCE instApp);

}  // namespace platform::win32
