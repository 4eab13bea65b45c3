#pragma once
// The user's shortcuts as "shortcuts.srt" keeps them: one line per shortcut,
// name "#" target "#" parameters, in list order. The file has no escaping,
// so "#" can never be part of a name or a target.
#include <string>
#include <string_view>
#include <vector>

namespace tray {

struct Shortcut {
  std::string name;
  std::string target;      // full path of the file or program
  std::string parameters;  // the user's own note; never passed on
  bool operator==(const Shortcut&) const = default;
};

inline constexpr char kShortcutSeparator = '#';

// Every line that holds more than spaces is one shortcut: the name up to the
// first "#", the target up to the second, the parameters after it ("#"
// included). A line with fewer separators keeps what it has in the first
// fields, so nothing of it is lost when the file is written again.
std::vector<Shortcut> ParseShortcutFile(std::string_view text);

// The file's text: each shortcut on its own line, ended by CR LF.
std::string ShortcutFileText(const std::vector<Shortcut>& shortcuts);

// A name or target holding the separator would split its line wrongly.
bool FitsShortcutFile(std::string_view field);

}  // namespace tray
