// "shortcuts.srt" sits beside the program where anyone may edit it. Reading
// any bytes must give shortcuts whose file text reads back as the same
// shortcuts, so a start and an exit never change or lose a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "tray/shortcuts/shortcut_file.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Latin1(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<tray::Shortcut> shortcuts = tray::ParseShortcutFile(text);
  for (const tray::Shortcut& shortcut : shortcuts) {
    Check(tray::FitsShortcutFile(shortcut.name) && tray::FitsShortcutFile(shortcut.target));
    Check(shortcut.name.find('\n') == std::string::npos && shortcut.parameters.find('\n') == std::string::npos);
  }
  const std::string written = tray::ShortcutFileText(shortcuts);
  Check(tray::ParseShortcutFile(written) == shortcuts);
  Check(tray::ShortcutFileText(tray::ParseShortcutFile(written)) == written);
  return 0;
}
