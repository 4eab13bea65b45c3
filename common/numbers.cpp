#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace common {

namespace {

// From 2^52 up every double is a whole number already.
constexpr double kLargestWithFraction = 4503599627370496.0;

// What a picture pattern asks for.
struct Picture {
  int minIntegerDigits = 0;
  bool grouped = false;
  int decimals = 0;
  int minDecimals = 0;
};

Picture ReadPicture(std::string_view pattern) {
  Picture picture;
  const auto point = pattern.find('.');
  for (char c : pattern.substr(0, point)) {
    if (c == '0') ++picture.minIntegerDigits;
    if (c == ',') picture.grouped = true;
  }
  if (point == std::string_view::npos) return picture;
  for (char c : pattern.substr(point + 1)) {
    if (c != '0' && c != '#') continue;
    ++picture.decimals;
    if (c == '0') picture.minDecimals = picture.decimals;
  }
  return picture;
}

// The decimal digits of a magnitude, split at the decimal point.
struct Digits {
  std::string integer;
  std::string fraction;
};

Digits DecimalDigits(double magnitude) {
  // The shortest "d.ddde+XX" that reads back as the same double; to_chars
  // ignores the C locale, unlike printf.
  char text[40];
  const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  const std::string_view written(text, static_cast<std::size_t>(end - text));
  const auto e = written.find('e');
  std::string mantissa(written.substr(0, 1));
  if (e > 1) mantissa.append(written.substr(2, e - 2));  // after the point
  int exponent = 0;
  const auto exponentText = written.substr(e + 1);
  const char* exponentStart = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
  std::from_chars(exponentStart, exponentText.data() + exponentText.size(), exponent);

  const int integerDigits = exponent + 1;
  const int mantissaDigits = static_cast<int>(mantissa.size());
  if (integerDigits <= 0) return {"", std::string(static_cast<std::size_t>(-integerDigits), '0') + mantissa};
  if (integerDigits >= mantissaDigits) {
    return {mantissa + std::string(static_cast<std::size_t>(integerDigits - mantissaDigits), '0'), ""};
  }
  const auto split = static_cast<std::size_t>(integerDigits);
  return {mantissa.substr(0, split), mantissa.substr(split)};
}

// Keeps `decimals` fraction digits, rounding the first dropped digit half up.
void RoundToDecimals(Digits& digits, int decimals) {
  const auto kept = static_cast<std::size_t>(decimals);
  const bool roundUp = digits.fraction.size() > kept && digits.fraction[kept] >= '5';
  if (digits.fraction.size() > kept) digits.fraction.resize(kept);
  if (!roundUp) return;
  std::string all = digits.integer + digits.fraction;
  auto position = all.size();
  while (position > 0 && all[position - 1] == '9') all[--position] = '0';
  if (position == 0) {
    all.insert(all.begin(), '1');
    digits.integer.insert(digits.integer.begin(), '0');  // one integer digit more
  } else {
    ++all[position - 1];
  }
  digits.fraction = all.substr(digits.integer.size());
  digits.integer = all.substr(0, digits.integer.size());
}

std::string Grouped(const std::string& integer, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out += separator;
    out += integer[i];
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

double RoundHalfEven(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= kLargestWithFraction) return value;
  const double below = std::floor(value);
  const double fraction = value - below;  // exact in this range
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::string FormatNumber(double value, std::string_view pattern, const NumberSeparators& separators) {
  const Picture picture = ReadPicture(pattern);
  if (!std::isfinite(value)) value = 0.0;

  Digits digits = DecimalDigits(std::fabs(value));
  RoundToDecimals(digits, picture.decimals);

  const auto firstSignificant = digits.integer.find_first_not_of('0');
  digits.integer.erase(0, std::min(firstSignificant, digits.integer.size()));
  const auto minInteger = static_cast<std::size_t>(picture.minIntegerDigits);
  if (digits.integer.size() < minInteger) digits.integer.insert(0, minInteger - digits.integer.size(), '0');

  const auto minDecimals = static_cast<std::size_t>(picture.minDecimals);
  while (digits.fraction.size() > minDecimals && digits.fraction.back() == '0') digits.fraction.pop_back();
  if (digits.fraction.size() < minDecimals) digits.fraction.append(minDecimals - digits.fraction.size(), '0');

  const bool shownNonZero = (digits.integer + digits.fraction).find_first_not_of('0') != std::string::npos;
  std::string text = value < 0 && shownNonZero ? "-" : "";
  text += picture.grouped ? Grouped(digits.integer, separators.thousands) : digits.integer;
  if (!digits.fraction.empty()) text += separators.decimal + digits.fraction;
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

  std::string normalized;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    if (text.front() == '-') normalized += '-';
    text.remove_prefix(1);
  }
  bool sawDigit = false;
  bool sawSeparator = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      sawDigit = true;
      normalized += c;
    } else if ((c == '.' || c == ',') && !sawSeparator) {
      sawSeparator = true;
      normalized += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!sawDigit) return std::nullopt;

  double value = 0.0;
  const auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  if (error != std::errc{} || end != normalized.data() + normalized.size()) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> ParseDigits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace common
