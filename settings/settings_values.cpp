/*
 * Converts stored setting texts to values and back: whole numbers, fractions, true/false and
 * colours. Whole numbers and colours share ParseRounded, which reads a number with
 * common::ParseNumber, rounds halves to even and refuses anything outside the target range.
 * Fractions first turn an unusual decimal separator into "." and then parse. A text that does not
 * convert gives nullopt, except in ParseColour, which gives 0.
 */
#include "settings/settings_values.h"

#include "common/ascii.h"

#include <cmath>
#include <limits>

namespace settings {
namespace {

// Only spaces and tabs are stripped, from both ends; other whitespace stays and makes the text
// fail to match.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Rounded like ParseWholeNumber, but over the range of a colour.
std::optional<std::int64_t> ParseRounded(std::string_view text, std::int64_t lowest, std::int64_t highest) {
  const std::optional<double> value = common::ParseNumber(text);
  if (!value) return std::nullopt;
  const double rounded = common::RoundHalfEven(*value);
  // The test is negated so that a NaN is also refused, since every comparison with NaN is false.
  // Example: "2147483647.6" rounds to 2147483648, which is above the int32 maximum, so it gives no
  // value.
  if (!(rounded >= static_cast<double>(lowest) && rounded <= static_cast<double>(highest))) return std::nullopt;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  const auto value = ParseRounded(text, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::optional<double> ParseFraction(std::string_view text, const common::NumberSeparators& separators) {
  // A separator other than "." and "," (the Arabic one, say) is read as ".",
  // so that whatever FormatFraction wrote for this user reads back.
  std::string normalized(text);
  const std::string& decimal = separators.decimal;
  // A "," separator is left as it is for ParseNumber. Only a non-empty separator other than "." or
  // "," is rewritten.
  if (!decimal.empty() && decimal != "." && decimal != ",") {
    // Each search resumes one past the start of the last replacement, so the "." just written is
    // not found again. A separator of several characters shrinks to a single ".".
    for (std::size_t at = normalized.find(decimal); at != std::string::npos; at = normalized.find(decimal, at + 1))
      normalized.replace(at, decimal.size(), ".");
  }
  const std::optional<double> value = common::ParseNumber(normalized);
  // Infinite and NaN results are refused, so every fraction read is finite.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string FormatFraction(double value, const common::NumberSeparators& separators) {
  return common::FormatNumber(value, "0.######", separators);
}

std::optional<bool> ParseTrueFalse(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (common::EqualsIgnoringCase(trimmed, "True")) return true;
  if (common::EqualsIgnoringCase(trimmed, "False")) return false;
  const std::optional<double> number = common::ParseNumber(trimmed);
  if (!number) return std::nullopt;
  // Any number counts: "0" and "0.0" read false, while "2" or "-1" read true.
  return *number != 0.0;
}

std::string FormatTrueFalse(bool value) { return value ? "True" : "False"; }

std::uint32_t ParseColour(std::string_view text) {
  // The range runs from the int32 minimum to the uint32 maximum, so both the old negative form and
  // the unsigned form read. A negative value then wraps in the cast: "-1" becomes 0xFFFFFFFF.
  const auto value = ParseRounded(text, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::uint32_t>::max());
  return value ? static_cast<std::uint32_t>(*value) : 0;
}

}  // namespace settings
