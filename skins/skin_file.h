#pragma once
// Reading and writing a skin's "Colors.ini".
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/ini_file.h"
#include "skins/skin_keys.h"
#include "ui/types.h"

namespace skins {

struct SkinColours {
  std::array<ui::Color, kSkinColourCount> colours{};
  // Per colour: false when the file held a text that is not a number (the
  // colour then reads 0).
  std::array<bool, kSkinColourCount> numeric{};
  std::string author;

  ui::Color operator[](SkinColour c) const { return colours[static_cast<std::size_t>(c)]; }
  bool IsNumeric(SkinColour c) const { return numeric[static_cast<std::size_t>(c)]; }
};

// The built-in colours ("None"); no author.
SkinColours NoneColours();
// Every key of a "Colors.ini" text, key names compared without regard to
// case; the table's default for a missing key, 0 for a text that is not a
// number, "-" for a missing author.
SkinColours ReadSkinColours(std::string_view iniText);
// The same from a skin folder; a folder without the file gives the defaults.
SkinColours ReadSkinFolder(const std::string& folder, const i18n::AnsiDecoder& ansi);

// The file text with `key` of `section` set to `value`, as the profile
// service writes one value: the section and the key are made when missing,
// every other line stays as it was.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

// A skin's "Colors.ini" text: every colour in the editor's order, then the
// author, written over `existing` so its other keys stay.
std::string SkinFileText(std::string_view existing, const std::array<ui::Color, kSkinColourCount>& colours,
                         std::string_view author);

}  // namespace skins
