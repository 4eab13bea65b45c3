#pragma once
// Colour numbers as skin files and the editor's fields write them: a 32-bit
// integer in decimal with an optional sign, or in hexadecimal after "&H".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skins {

// The number, or empty when the text is not one (blank, other characters,
// or outside the 32-bit range). Blanks around the number are allowed. The
// hexadecimal form takes up to eight digits, so "&HFFFFFFFF" is -1.
std::optional<std::int32_t> ParseColourNumber(std::string_view text);

// The same, with 0 for a text that is not a number.
std::int32_t ColourNumberOrZero(std::string_view text);

// A colour as the files store it: the signed decimal of its 32 bits, so
// the system colours come out negative ("-2147483633").
std::string ColourNumberText(std::uint32_t colour);

// The name of the system colour a number stands for ("Button face" for
// -2147483633), or empty for a plain colour or an index Windows does not use.
std::optional<std::string_view> SystemColourName(std::uint32_t colour);

}  // namespace skins
