#pragma once
// Opening a folder in the file explorer, as a double click in it would.
#include <string_view>

#include "platform/launcher.h"

namespace listutil {

// Opens the folder; one the shell cannot open is reported with the system's
// reason.
void OpenFolder(platform::Launcher& launcher, std::string_view folder);

}  // namespace listutil
