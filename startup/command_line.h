#pragma once
// The file behind a command line: the program whose details and icon a
// startup, add-on or driver row shows.
#include <string>
#include <string_view>

#include "platform/shell.h"

namespace startup {

// The system and Windows folders, each ending in "\".
struct SystemFolders {
  std::string system;
  std::string windows;
};

// The path of an existing file that the command runs, or "": the command is
// cut at its first "," and "/", loses its quotes, environment strings and a
// leading "rundll32.exe"; a name without a drive is looked for in the system
// folder, then the Windows folder; an argument after " -" is dropped. An
// argument separated only by a space is kept, so such a command names no
// file.
std::string GetFileFromCommandLine(std::string_view command, platform::Shell& shell, const SystemFolders& folders);

// The file to take a row's icon from: the command without quotes, a leading
// "file://" and whatever follows " -", "%", ";", "^", "," or "/".
std::string GetIconFileFromCommand(std::string_view command);

// The text without blanks at either end.
std::string Trim(std::string_view text);

}  // namespace startup
