#pragma once
// Key derivation and secure random bytes, for the salted lock-password hash.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class Crypto {
 public:
  virtual ~Crypto() = default;
  // PBKDF2 with HMAC-SHA-256 (RFC 8018): `length` bytes derived from the
  // password's bytes and the salt. Empty when the derivation failed or the
  // arguments were refused (iterations 0, length 0).
  virtual std::vector<std::uint8_t> Pbkdf2Sha256(std::string_view password,
                                                 std::span<const std::uint8_t> salt,
                                                 std::uint32_t iterations, std::size_t length) = 0;
  // Fills `out` from the system's cryptographic random source; false when
  // that source failed, and `out` must then not be used.
  [[nodiscard]] virtual bool RandomBytes(std::span<std::uint8_t> out) = 0;
};

}  // namespace platform
