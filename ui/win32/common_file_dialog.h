#pragma once
// The common-dialog library's open and save dialogs.
#include <windows.h>

#include <string>

#include "ui/file_dialog.h"

namespace ui::win32 {

// The chosen full path, "" when cancelled or when the dialog failed.
std::string RunCommonFileDialog(HWND owner, const ui::FileDialogRequest& request);

}  // namespace ui::win32
