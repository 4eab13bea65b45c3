#include "tray/shortcuts/shortcut_file.h"

#include "common/utf.h"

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

std::vector<Shortcut> ReadShortcutFile(std::string_view bytes, const AnsiToUtf8& ansiToUtf8) {
  if (!bytes.starts_with(common::kUtf8ByteOrderMark)) return ParseShortcutFile(ansiToUtf8(bytes));
  bytes.remove_prefix(common::kUtf8ByteOrderMark.size());
  // Through UTF-16 and back: a broken sequence becomes one replacement
  // character instead of bytes no window can show.
  return ParseShortcutFile(common::Narrow(common::Widen(bytes)));
}

std::string ShortcutFileBytes(const std::vector<Shortcut>& shortcuts) {
  return std::string(common::kUtf8ByteOrderMark) + ShortcutFileText(shortcuts);
}

bool FitsShortcutFile(const Shortcut& shortcut) {
  const auto holds = [](std::string_view field, std::string_view refused) {
    return field.find_first_of(refused) == std::string_view::npos;
  };
  return holds(shortcut.name, "#\n") && holds(shortcut.target, "#\n") && holds(shortcut.parameters, "\n");
}

}  // namespace tray
