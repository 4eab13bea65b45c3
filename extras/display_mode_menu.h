#pragma once
// The screen-mode lists of the tray menu: which modes are offered under
// "16-bit" and "32-bit", how an entry reads, and which one is checked.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_modes.h"

namespace extras {

// "1024x768x32": width, height and bits per pixel.
std::string ModeCaption(const platform::DisplayMode& mode);
// The mode an entry's caption names; empty when it names none.
std::optional<platform::DisplayMode> ParseModeCaption(std::string_view caption);

struct ModeEntry {
  platform::DisplayMode mode;
  bool checked = false;  // the mode shown now
};

struct ModeLists {
  std::vector<ModeEntry> bits16;
  std::vector<ModeEntry> bits32;
};

// The modes of at least 640 x 480 at 16 or 32 bits, each size and depth
// once (refresh rates are not told apart), in the system's order.
ModeLists BuildModeLists(std::span<const platform::DisplayMode> modes,
                         const std::optional<platform::DisplayMode>& current);

}  // namespace extras
