/*
 * Parses the version file's single record and the version text inside it. ReadVersionRecord checks
 * the four-byte header and the length, then accepts the text only if ParseVersionText can read it.
 * VersionText writes a version back as text.
 */
#include "listutil/update/version_file.h"

#include <limits>

#include "common/numbers.h"

namespace listutil {
namespace {

constexpr std::uint16_t kTextTag = 8;
constexpr std::size_t kHeaderSize = 4;

std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at) {
  // Low byte first: the bytes 0x08 0x00 give 8. The caller keeps at + 1 inside bytes.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Plain digits within 32 bits; anything else is no version part.
std::optional<std::uint32_t> ParseNumber(std::string_view digits) {
  const std::optional<std::uint64_t> value = common::ParseDigits(digits);
  // "4294967296" is one past the largest 32-bit value, so it is rejected.
  if (!value || *value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

}  // namespace

std::optional<ProgramVersion> ParseVersionText(std::string_view text) {
  // Split at the first dot, so "1.2.3" leaves "2.3" as the minor part, which is not plain digits.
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
  // The size check above keeps this subtraction from wrapping. Bytes after the record are ignored.
  if (length > bytes.size() - kHeaderSize) return std::nullopt;
  const std::string_view text = bytes.substr(kHeaderSize, length);
  if (!ParseVersionText(text)) return std::nullopt;
  return std::string(text);
}

std::string VersionText(const ProgramVersion& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor);
}

}  // namespace listutil
