#pragma once
// The version file on the web site: one text record (a 16-bit type tag 8, a
// 16-bit length, then that many bytes, little-endian) holding the newest
// version as major "." minor. Only a record of exactly that shape counts;
// anything else tells nothing about a newer version.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace listutil {

// Larger answers are not a version file; the fetch stops there.
inline constexpr std::size_t kVersionFileLimit = 1024;

struct ProgramVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  auto operator<=>(const ProgramVersion&) const = default;
};

// Digits "." digits, each part a number that fits; "10.01" is 10.1.
std::optional<ProgramVersion> ParseVersionText(std::string_view text);

// The text of the file's first record, when it is a well-formed version.
std::optional<std::string> ReadVersionRecord(std::string_view bytes);

// How the program writes its own version: "10.1".
std::string VersionText(const ProgramVersion& version);

}  // namespace listutil
