#pragma once
// The tray's control-panel entries: which Windows host starts each applet.
// A command is a program's full path and its arguments, kept apart so that
// nothing is ever looked up on the search path or split by blanks.
#include <string>
#include <string_view>

namespace tray {

inline constexpr int kControlPanelItems = 16;

struct ProgramCommand {
  std::string program;  // full path
  std::string arguments;
  bool operator==(const ProgramCommand&) const = default;
};

// Entry `item` (0 to 15) on a system of major version 6 or another;
// `windowsFolder` ends in "\".
ProgramCommand ControlPanelCommand(int item, bool version6, std::string_view windowsFolder);

}  // namespace tray
