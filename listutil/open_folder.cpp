/*
 * Opens a folder through the launcher and reports failure in a message box.
 */
#include "listutil/open_folder.h"

#include <string>

#include "ui/app.h"

namespace listutil {

void OpenFolder(platform::Launcher& launcher, std::string_view folder) {
  // Nothing is shown on success; a failure carries the system error shown in the box.
  if (const std::optional<platform::OpenFailure> failure = launcher.OpenDocument(folder, {}))
    ui::MsgBox("The folder [" + std::string(folder) + "] could not be opened.\r" + platform::ErrorLine(failure->error),
               ui::mb::Critical, ui::AppTitle());
}

}  // namespace listutil
