#pragma once
// The colour converter's arithmetic: a colour number (0x00BBGGRR) to and
// from red/green/blue and the six-digit web notation RRGGBB.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skineditor {

struct RgbTexts {
  std::string red, green, blue;
  bool operator==(const RgbTexts&) const = default;
};

// The three parts of a colour number, in decimal.
RgbTexts RgbOf(std::int32_t colour);
// Each part in upper-case hexadecimal, at least two digits, red first; a
// part above 255 keeps all its digits. Empty when a part is not a number.
std::optional<std::string> WebTextOf(const RgbTexts& parts);
// red + 256 green + 65536 blue, each part cut to 255; empty when a part is
// not a whole number from 0 to 32767.
std::optional<std::int32_t> ColourOfRgb(const RgbTexts& parts);
// The web text ("#" optional) as a colour number: exactly six digits after
// the "#", else black; a pair that is not hexadecimal counts as 0.
std::int32_t ColourOfWebText(std::string_view text);
// "#RRGGBB" of a colour number, as the eyedropper shows it.
std::string HashWebText(std::int32_t colour);

}  // namespace skineditor
