#pragma once
// The common-dialog library's open, save and colour dialogs.
#include <windows.h>

#include <optional>
#include <string>

#include "ui/file_dialog.h"
#include "ui/types.h"

namespace ui::win32 {

// The chosen full path, "" when cancelled or when the dialog failed.
std::string RunCommonFileDialog(HWND owner, const ui::FileDialogRequest& request);
// The system's folder picker, opened on the request's initial folder: the
// chosen folder, "" when cancelled or when it is no file-system folder.
std::string RunFolderDialog(HWND owner, const ui::FileDialogRequest& request);
// The chosen colour, empty when cancelled.
std::optional<ui::Color> RunColorDialog(HWND owner, ui::Color initial);

}  // namespace ui::win32
