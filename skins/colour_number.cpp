/*
 * Parses and formats the colour numbers of skin files. ParseColourNumber trims spaces and tabs,
 * then sends the text after an "&H" or "&h" prefix to ParseHex and any other text to ParseDecimal.
 * Each parser gives empty on the first bad character or on overflow, and ColourNumberOrZero turns
 * that empty result into 0. ColourNumberText writes the 32 bits back as signed decimal, and
 * SystemColourName looks up numbers with the top bit set in a name table.
 */
#include "skins/colour_number.h"

#include <iterator>
#include <limits>

namespace skins {
namespace {

// Only space and tab count as blanks here, so a line break left in the text fails later as a
// non-digit.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
  // Eight hex digits are the most that fit in 32 bits, so the unsigned accumulator cannot
  // overflow.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  // The cast keeps the bits, so "&HFFFFFFFF" accumulates to 4294967295 and comes out as -1.
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // The negative limit is 2147483648, one more than the positive one, so "-2147483648" parses
  // while "2147483648" is refused.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after every digit stops the loop long before the 64-bit value could overflow.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> ParseColourNumber(std::string_view text) {
  text = Trim(text);
  if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) return ParseHex(text.substr(2));
  return ParseDecimal(text);
}

std::int32_t ColourNumberOrZero(std::string_view text) { return ParseColourNumber(text).value_or(0); }

std::string ColourNumberText(std::uint32_t colour) { return std::to_string(static_cast<std::int32_t>(colour)); }

std::optional<std::string_view> SystemColourName(std::uint32_t colour) {
  // By the system's colour index; index 25 has no colour.
  static constexpr std::string_view kNames[] = {
      "Scroll bar",     "Desktop",         "Active title",   "Inactive title", "Menu",
      "Window",         "Window frame",    "Menu text",      "Window text",    "Title text",
      "Active border",  "Inactive border", "App workspace",  "Highlight",      "Highlight text",
      "Button face",    "Button shadow",   "Gray text",      "Button text",    "Inactive title text",
      "Button light",   "3D dark shadow",  "3D light",       "Tooltip text",   "Tooltip back",
      "",               "Hot light",       "Active title gradient", "Inactive title gradient", "Menu highlight",
      "Menu bar"};
  constexpr std::uint32_t kSystemBit = 0x80000000u;
  // For example, 0x8000000F clears to index 15, "Button face"; a number without the top bit is a
  // plain colour and has no name.
  if ((colour & kSystemBit) == 0) return std::nullopt;
  const std::uint32_t index = colour & ~kSystemBit;
  if (index >= std::size(kNames) || kNames[index].empty()) return std::nullopt;
  return kNames[index];
}

}  // namespace skins
