#pragma once
// Key derivation and random bytes through the Windows CNG API (bcrypt).
#include "platform/crypto.h"

namespace platform::win32 {

class CngCrypto final : public Crypto {
 public:
  std::vector<std::uint8_t> Pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt,
                                         std::uint32_t iterations, std::size_t length) override;
  bool RandomBytes(std::span<std::uint8_t> out) override;
};

}  // namespace platform::win32
