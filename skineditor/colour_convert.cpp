/*
 * Converts colour numbers, which keep red in the low byte, green in the next and blue above it, to
 * and from decimal part texts and hexadecimal web text. Part reads each decimal part through
 * skins::ParseColourNumber and accepts only 0 to 32767. Hex writes hexadecimal digits and HexPair
 * reads them.
 */
#include "skineditor/colour_convert.h"

#include <algorithm>
#include <cstdio>

#include "skins/colour_number.h"

namespace skineditor {
namespace {

std::string Hex(int value, int digits) {
  char text[16];
  // The "%0*X" format pads to `digits` but never truncates: 300 gives "12C".
  std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
  return text;
}

int HexPair(std::string_view pair) {
  int value = 0;
  for (char c : pair) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // A single non-hex character makes the whole pair 0, not just that digit.
    if (digit < 0) return 0;
    value = value * 16 + digit;
  }
  return value;
}

std::optional<int> Part(std::string_view text) {
  const std::optional<std::int32_t> number = skins::ParseColourNumber(text);
  if (!number || *number < 0 || *number > 32767) return std::nullopt;
  return *number;
}

}  // namespace

RgbTexts RgbOf(std::int32_t colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  return {std::to_string(c & 0xFF), std::to_string((c >> 8) & 0xFF), std::to_string((c >> 16) & 0xFF)};
}

std::optional<std::string> WebTextOf(const RgbTexts& parts) {
  std::string web;
  for (const std::string* part : {&parts.red, &parts.green, &parts.blue}) {
    const std::optional<int> value = Part(*part);
    if (!value) return std::nullopt;
    web += Hex(*value, 2);
  }
  return web;
}

std::optional<std::int32_t> ColourOfRgb(const RgbTexts& parts) {
  const std::optional<int> red = Part(parts.red), green = Part(parts.green), blue = Part(parts.blue);
  if (!red || !green || !blue) return std::nullopt;
  // Each part is capped at 255. Example: red 300, green 0 and blue 1 give 255 + 65536 = 65791.
  return std::min(*red, 255) + 256 * std::min(*green, 255) + 65536 * std::min(*blue, 255);
}

std::int32_t ColourOfWebText(std::string_view text) {
  // After a "#" at most six characters are kept, so "#1234567" reads as "123456". Without a "#"
  // the text must be exactly six characters long.
  if (!text.empty() && text.front() == '#') text = text.substr(1, 6);
  if (text.size() != 6) return 0;
  return HexPair(text.substr(0, 2)) + 256 * HexPair(text.substr(2, 2)) + 65536 * HexPair(text.substr(4, 2));
}

std::string HashWebText(std::int32_t colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  return "#" + Hex(static_cast<int>(c & 0xFF), 2) + Hex(static_cast<int>((c >> 8) & 0xFF), 2) +
         Hex(static_cast<int>((c >> 16) & 0xFF), 2);
}

}  // namespace skineditor
