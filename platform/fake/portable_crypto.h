#pragma once
// SHA-256, HMAC-SHA-256 and PBKDF2 in plain C++ for builds without the
// Windows CNG API, with the random bytes from /dev/urandom.
#include <array>
#include <cstdint>
#include <span>

#include "platform/crypto.h"

namespace platform::portable {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::span<const std::uint8_t> data);
Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);

class PortableCrypto : public Crypto {
 public:
  std::vector<std::uint8_t> Pbkdf2Sha256(std::string_view password,
                                         std::span<const std::uint8_t> salt,
                                         std::uint32_t iterations, std::size_t length) override;
  // Reads /dev/urandom; false where there is none (Windows).
  bool RandomBytes(std::span<std::uint8_t> out) override;
};

}  // namespace platform::portable
