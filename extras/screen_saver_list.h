#pragma once
// The installed screen savers as the tray menu lists them: the name each
// gives itself (or its file name) and its full path.
#include <string>
#include <vector>

#include "platform/shell_extras.h"

namespace extras {

struct ScreenSaverEntry {
  std::string caption;
  std::string path;
  bool operator==(const ScreenSaverEntry&) const = default;
};

// The screen savers of the system folder, then of the Windows folder (both
// given with their trailing backslash), in listing order.
std::vector<ScreenSaverEntry> ListScreenSavers(platform::ShellExtras& shell, const std::string& systemFolder,
                                               const std::string& windowsFolder);

}  // namespace extras
