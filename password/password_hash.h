#pragma once
// The screen-lock password is never kept in the settings store in clear: the
// store holds a salted, slow hash in a self-describing text,
//   pbkdf2-sha256$<iterations>$<salt>$<hash>
// with the iterations in decimal and the 16-byte salt and the 32-byte hash in
// lower-case hexadecimal. The empty password (no password set) is stored as
// "", as there is nothing to hide. Nothing ever needs the clear text back: a
// typed password is checked against the hash.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto.h"

namespace password {

inline constexpr std::uint32_t kPasswordIterations = 210000;

bool IsPasswordHash(std::string_view stored);

// The stored form of a new password; empty when no salt could be drawn from
// the random source (the caller then keeps what it had).
std::optional<std::string> HashPassword(platform::Crypto& crypto, std::string_view password,
                                        std::uint32_t iterations = kPasswordIterations);

// True when `typed` is the password that `stored` stands for. A stored text
// that is not a hash is an earlier installation's clear text and is compared
// as such. Comparisons take the same time wherever the texts differ.
bool VerifyPassword(platform::Crypto& crypto, std::string_view stored, std::string_view typed);

// What the store's text becomes when it is read: a hash or "" stays as it
// is; any other text is an earlier installation's clear-text password and is
// hashed. Empty when that hash could not be made.
std::optional<std::string> PasswordFromStore(platform::Crypto& crypto, std::string_view stored,
                                             std::uint32_t iterations = kPasswordIterations);

}  // namespace password
