#pragma once
// Vesrin locks only when QuillonManager started it for that: a double click
// on the program, or any other command line, ends it silently.
#include <string_view>

namespace lock {

inline constexpr std::string_view kStartArgument = "/start";

// The command line ends in exactly "start" (letter case and trailing blanks
// count).
bool IsStartCommand(std::string_view commandLine);

}  // namespace lock
