/*
 * Builds, parses and checks the stored password text. Hashing draws a salt from Crypto, derives
 * PBKDF2-SHA256 and joins the scheme, the iteration count and the hex salt and hash with '$'.
 * Verifying parses that text and derives again with its salt and count, comparing the results in
 * constant time. A stored text that does not parse is compared as clear text. PasswordFromStore
 * turns such clear text into a hash when it is read.
 */
#include "password/password_hash.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace password {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// A store edited by hand must not make a check run for minutes.
constexpr std::uint32_t kMostIterations = 10'000'000;

// The parsed fields; hash always holds kHashBytes bytes once ParseHash accepts it.
struct PasswordHash {
  std::uint32_t iterations = 0;
  std::vector<std::uint8_t> salt;
  std::vector<std::uint8_t> hash;
};

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : bytes) {
    // High nibble first: 0xA7 becomes "a7".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text) {
  // Odd or empty input cannot be whole bytes.
  if (text.empty() || text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    const auto [end, error] = std::from_chars(pair, pair + 2, bytes[i], 16);
    // A pair such as "ag" stops at 'g' and is rejected. Upper-case digits are accepted, though
    // ToHex writes only lower case.
    if (error != std::errc{} || end != pair + 2) return std::nullopt;
  }
  return bytes;
}

// Splits "a$b$c$d" into exactly four fields.
std::optional<std::array<std::string_view, 4>> SplitFields(std::string_view text) {
  std::array<std::string_view, 4> fields;
  // Three passes each cut one field up to a '$', and the rest must hold none: "a$b$c$d$e" is
  // rejected, while "a$b$$d" yields an empty third field that FromHex then rejects.
  for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
    const std::size_t dollar = text.find('$');
    if (dollar == std::string_view::npos) return std::nullopt;
    fields[i] = text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
  }
  if (text.find('$') != std::string_view::npos) return std::nullopt;
  fields[3] = text;
  return fields;
}

std::optional<PasswordHash> ParseHash(std::string_view stored) {
  const auto fields = SplitFields(stored);
  if (!fields || (*fields)[0] != kScheme) return std::nullopt;
  PasswordHash parsed;
  const std::string_view count = (*fields)[1];
  // A leading zero is refused, so the count has a single spelling and is never zero.
  if (count.empty() || count.front() == '0') return std::nullopt;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), parsed.iterations);
  if (error != std::errc{} || end != count.data() + count.size() || parsed.iterations > kMostIterations)
    return std::nullopt;
  auto salt = FromHex((*fields)[2]);
  auto hash = FromHex((*fields)[3]);
  // Only the hash length is checked; any non-empty even-length hex is taken as the salt.
  if (!salt || !hash || hash->size() != kHashBytes) return std::nullopt;
  parsed.salt = std::move(*salt);
  parsed.hash = std::move(*hash);
  return parsed;
}

// Compares every byte whatever the first difference, so the time taken
// tells nothing about where the texts differ.
template <typename A, typename B>
bool ConstantTimeEquals(const A& a, const B& b) {
  // A length mismatch sets a bit up front, and the shorter side reads as zeros, so the loop always
  // runs the longer length.
  unsigned difference = a.size() == b.size() ? 0u : 1u;
  const std::size_t length = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < length; ++i) {
    const auto x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0u;
    const auto y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0u;
    difference |= x ^ y;
  }
  return difference == 0;
}

}  // namespace

bool IsPasswordHash(std::string_view stored) { return ParseHash(stored).has_value(); }

std::optional<std::string> HashPassword(platform::Crypto& crypto, std::string_view password,
                                        std::uint32_t iterations) {
  // No password is stored as an empty text, not hashed.
  if (password.empty()) return std::string();
  std::vector<std::uint8_t> salt(kSaltBytes);
  if (!crypto.RandomBytes(salt)) return std::nullopt;
  const std::vector<std::uint8_t> hash = crypto.Pbkdf2Sha256(password, salt, iterations, kHashBytes);
  // A derivation of the wrong size is treated like a failed salt: no stored form.
  if (hash.size() != kHashBytes) return std::nullopt;
  return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + ToHex(salt) + "$" + ToHex(hash);
}

bool VerifyPassword(platform::Crypto& crypto, std::string_view stored, std::string_view typed) {
  const std::optional<PasswordHash> parsed = ParseHash(stored);
  // An unparsable stored text is compared to the typed one directly.
  if (!parsed) return ConstantTimeEquals(stored, typed);
  const std::vector<std::uint8_t> hash =
      crypto.Pbkdf2Sha256(typed, parsed->salt, parsed->iterations, parsed->hash.size());
  // An empty derivation counts as a mismatch, even against an empty parsed hash.
  return !hash.empty() && ConstantTimeEquals(hash, parsed->hash);
}

std::optional<std::string> PasswordFromStore(platform::Crypto& crypto, std::string_view stored,
                                             std::uint32_t iterations) {
  // Hashes and empty texts pass through unchanged, so reading the store twice never hashes a hash.
  if (stored.empty() || IsPasswordHash(stored)) return std::string(stored);
  return HashPassword(crypto, stored, iterations);
}

}  // namespace password
