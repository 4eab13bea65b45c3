#include "listutil/update/version_file.h"

#include <charconv>

namespace listutil {
namespace {

constexpr std::uint16_t kTextTag = 8;
constexpr std::size_t kHeaderSize = 4;

std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::optional<std::uint32_t> ParseNumber(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars would take a leading "-"; only plain digits are a version part.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-') return std::nullopt;
  return value;
}

}  // namespace

std::optional<ProgramVersion> ParseVersionText(std::string_view text) {
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto major = ParseNumber(text.substr(0, dot));
  const auto minor = ParseNumber(text.substr(dot + 1));
  if (!major || !minor) return std::nullopt;
  return ProgramVersion{*major, *minor};
}

std::optional<std::string> ReadVersionRecord(std::string_view bytes) {
  if (bytes.size() < kHeaderSize || LittleEndian16(bytes, 0) != kTextTag) return std::nullopt;
  const std::size_t length = LittleEndian16(bytes, 2);
  if (length > bytes.size() - kHeaderSize) return std::nullopt;
  const std::string_view text = bytes.substr(kHeaderSize, length);
  if (!ParseVersionText(text)) return std::nullopt;
  return std::string(text);
}

std::string VersionText(const ProgramVersion& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor);
}

}  // namespace listutil
