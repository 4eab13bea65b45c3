// CNG derives the same keys as the portable implementation the native build
// uses, so a hash written by one is verified by the other.
#include <gtest/gtest.h>

#include <vector>

#include "password/password_hash.h"
#include "platform/fake/portable_crypto.h"
#include "platform/win32/cng_crypto.h"

namespace {

// Views the text's characters as bytes without copying; the span points into the string it was
// given, which here is always a literal that lives for the whole run.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(CngCrypto, DerivesThePublishedPbkdf2Key) {
  platform::win32::CngCrypto cng;
  const std::vector<std::uint8_t> expected = {0xc5, 0xe4, 0x78, 0xd5, 0x92, 0x88, 0xc8, 0x41, 0xaa, 0x53, 0x0d,
                                              0xb6, 0x84, 0x5c, 0x4c, 0x8d, 0x96, 0x28, 0x93, 0xa0, 0x01, 0xce,
                                              0x4e, 0x11, 0xa4, 0x96, 0x38, 0x73, 0xaa, 0x98, 0x13, 0x4a};
  // 4096 iterations and a 32-byte key, compared byte for byte with a fixed expected result.
  EXPECT_EQ(cng.Pbkdf2Sha256("password", Bytes("salt"), 4096, 32), expected);
}

TEST(CngCrypto, AgreesWithThePortableImplementation) {
  platform::win32::CngCrypto cng;
  platform::portable::PortableCrypto portable;
  // The password has non-ASCII characters and is longer than the 64-byte SHA-256 block, so both
  // implementations must first hash the over-long HMAC key.
  const std::string password = "pässwörd with a long tail that is longer than one block of sha-256 input!";
  const std::vector<std::uint8_t> salt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // 40 bytes exceed one 32-byte SHA-256 output, so a second PBKDF2 block is derived and compared
  // as well.
  EXPECT_EQ(cng.Pbkdf2Sha256(password, salt, 1000, 40), portable.Pbkdf2Sha256(password, salt, 1000, 40));

  // value() throws if hashing failed; the hash CNG writes must then verify with the portable code.
  const std::string stored = password::HashPassword(cng, "letmein", 2000).value();
  EXPECT_TRUE(password::VerifyPassword(portable, stored, "letmein"));
}

TEST(CngCrypto, RandomBytesDiffer) {
  platform::win32::CngCrypto cng;
  std::vector<std::uint8_t> first(16), second(16);
  // Both draws must succeed before comparing; two equal 16-byte draws would point at a generator
  // that repeats.
  ASSERT_TRUE(cng.RandomBytes(first));
  ASSERT_TRUE(cng.RandomBytes(second));
  EXPECT_NE(first, second);
}

}  // namespace
