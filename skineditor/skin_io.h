#pragma once
// The editor's side of a skin folder: what Open Skin reads and what Save
// Skin writes.
#include <array>
#include <optional>
#include <string>

#include "i18n/ini_file.h"
#include "skins/skin_keys.h"
#include "ui/types.h"

namespace skineditor {

using SlotColours = std::array<ui::Color, skins::kSkinColourCount>;  // by skins::SkinColour

struct OpenedSkin {
  std::string name;
  SlotColours colours{};
  std::string author;
  std::string picture;  // the folder's "main.bmp", or empty
};

// A skin folder as the editor opens it: every colour the editor saves, 0
// for a missing key or one that is not a number, "-" for a missing author.
OpenedSkin OpenSkinFolder(const std::string& folder, const i18n::AnsiDecoder& ansi);

// Writes the skin `name` into `appFolder`\Skins: the folder when it is
// missing, "Colors.ini" (other keys in an existing file stay), and the
// picture copied to "main.bmp" unless it is that file already; without a
// picture an old "main.bmp" is deleted. "Colors.ini" is replaced only by a
// whole new file, so a failed save leaves the old one as it was. The
// message to show when a step fails (the steps before it stay done), or
// empty.
std::optional<std::string> SaveSkinFolder(const std::string& appFolder, const std::string& name,
                                          const SlotColours& colours, const std::string& author,
                                          const std::string& picture, const i18n::AnsiDecoder& ansi);

}  // namespace skineditor
