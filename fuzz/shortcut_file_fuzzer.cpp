// "shortcuts.srt" sits beside the program where anyone may edit it. Reading
// any bytes, with or without the UTF-8 mark, must give shortcuts whose file
// reads back as the same shortcuts, so a start and an exit never change or
// lose a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "tray/shortcuts/shortcut_file.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<tray::Shortcut> shortcuts = tray::ReadShortcutFile(bytes, fuzz::Latin1);
  for (const tray::Shortcut& shortcut : shortcuts) Check(tray::FitsShortcutFile(shortcut));
  const std::string written = tray::ShortcutFileBytes(shortcuts);
  Check(tray::ReadShortcutFile(written, fuzz::Latin1) == shortcuts);
  Check(tray::ShortcutFileBytes(tray::ReadShortcutFile(written, fuzz::Latin1)) == written);
  return 0;
}
