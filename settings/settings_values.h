#pragma once
// Conversions between stored setting texts and values. Every reader answers
// empty for a text that does not convert, so the caller keeps what it had.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"

namespace settings {

// A whole number as the settings hold them: decimal, with blanks, a sign and
// a fraction tolerated (halves round to even, so "2.5" reads 2). Numbers
// beyond a 32-bit integer do not convert.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// A number with a fraction, written in any user's format: "0.5" and "0,5"
// both read 0.5, and so does "0" + the user's own decimal separator + "5".
std::optional<double> ParseFraction(std::string_view text, const common::NumberSeparators& separators = {});
// In the user's number format, without grouping: 0.5 -> "0,5" for a German user.
std::string FormatFraction(double value, const common::NumberSeparators& separators);

// "True" or "False" in any letter case; a number counts as true unless it is 0.
std::optional<bool> ParseTrueFalse(std::string_view text);
std::string FormatTrueFalse(bool value);

// A colour, 0x00BBGGRR, stored in decimal. Earlier installations wrote
// colours with the high bit set as negative numbers, so both forms are read.
// A text that does not convert gives 0 (black).
std::uint32_t ParseColour(std::string_view text);

}  // namespace settings
