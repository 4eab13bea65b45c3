#pragma once
// Rounding, number formats and number parsing as the programs show and read
// figures: whole numbers round halves to even, formats follow the familiar
// '#', '0', ',' and '.' picture patterns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The separators of the user's number format; the program asks the platform,
// tests fix them.
struct NumberSeparators {
  std::string thousands = ",";
  std::string decimal = ".";
};

// `value` rounded to a whole number, exact halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Values too large to carry a fraction
// come back unchanged.
double RoundHalfEven(double value);

// Formats `value` with a picture pattern of '#', '0', ',' and one '.':
//  - before the '.', each '0' is a digit always shown and each '#' one shown
//    only when significant; the integer part is never cut, and a ',' anywhere
//    there groups it by thousands;
//  - after the '.', the count of '#' and '0' is the number of decimals
//    (rounded, halves away from zero); decimals up to the last '0' are always
//    shown, trailing zeros beyond it are dropped, and the decimal separator
//    goes when no decimal is left.
// The value is taken at its shortest decimal form, the digits that read back
// as the same number, so 1.005 is a half, as a user reads it. Non-finite
// values format as 0.
// Examples: ("###,###,###,###,#0", 6291.456) -> "6,291"; ("0.0", 1.25) -> "1.3";
// ("00", 7) -> "07"; ("###.#0", 0.5) -> ".50".
std::string FormatNumber(double value, std::string_view pattern, const NumberSeparators& separators = {});

// Reads a number typed or stored in any user's format: surrounding blanks,
// an optional sign, digits and at most one decimal separator, which may be
// either "." or ",". Empty for anything else.
std::optional<double> ParseNumber(std::string_view text);

// A whole number the program wrote itself (an ID, a time in a hidden
// value): decimal digits only. Empty for anything else and past 2^64 - 1.
std::optional<std::uint64_t> ParseDigits(std::string_view text);

}  // namespace common
