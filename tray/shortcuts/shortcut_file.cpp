#include "tray/shortcuts/shortcut_file.h"

namespace tray {
namespace {

// The text before the next separator, moving `rest` past it; the whole rest
// when there is none.
std::string TakeField(std::string_view& rest) {
  const std::size_t separator = rest.find(kShortcutSeparator);
  const std::string field(rest.substr(0, separator));
  rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
  return field;
}

}  // namespace

std::vector<Shortcut> ParseShortcutFile(std::string_view text) {
  std::vector<Shortcut> shortcuts;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(' ') == std::string_view::npos) continue;
    Shortcut shortcut;
    shortcut.name = TakeField(line);
    shortcut.target = TakeField(line);
    shortcut.parameters = std::string(line);
    shortcuts.push_back(std::move(shortcut));
  }
  return shortcuts;
}

std::string ShortcutFileText(const std::vector<Shortcut>& shortcuts) {
  std::string text;
  for (const Shortcut& shortcut : shortcuts)
    text += shortcut.name + kShortcutSeparator + shortcut.target + kShortcutSeparator + shortcut.parameters + "\r\n";
  return text;
}

bool FitsShortcutFile(std::string_view field) { return field.find(kShortcutSeparator) == std::string_view::npos; }

}  // namespace tray
