#pragma once
// The user's shortcuts as "shortcuts.srt" keeps them: one line per shortcut,
// name "#" target "#" parameters, in list order, in UTF-8 after a byte-order
// mark. The file has no escaping, so "#" can never be part of a name or a
// target, and no field can hold a line break.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tray {

struct Shortcut {
  std::string name;
  std::string target;      // full path of the file or program
  std::string parameters;  // handed to the target as the user typed them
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

// Bytes in the system's ANSI code page as UTF-8.
using AnsiToUtf8 = std::function<std::string(std::string_view bytes)>;

// The shortcuts of the file's bytes: UTF-8 after a byte-order mark; a file
// without one is in the system's ANSI code page, as the files that earlier
// versions wrote are.
std::vector<Shortcut> ReadShortcutFile(std::string_view bytes, const AnsiToUtf8& ansiToUtf8);

// The file's bytes: the byte-order mark and the text in UTF-8, so every
// character of every name, target and parameter comes back.
std::string ShortcutFileBytes(const std::vector<Shortcut>& shortcuts);

// Whether the file can hold the shortcut as it is: a "#" in the name or the
// target, or a line break anywhere, would split its line wrongly.
bool FitsShortcutFile(const Shortcut& shortcut);

}  // namespace tray
