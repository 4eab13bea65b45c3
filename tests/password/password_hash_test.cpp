/*
 * HashPassword stores a password as "pbkdf2-sha256$count$salt$key", with hexadecimal salt and key
 * and 210,000 iterations unless a count is given; VerifyPassword recomputes with the stored salt
 * and count. PasswordFromStore hashes old clear text and leaves a valid hash as it is, and
 * IsPasswordHash decides strictly which stored texts are hashes. The empty password stays an empty
 * string throughout. A recording crypto checks the stored form cheaply, and the portable crypto
 * does the real derivation.
 */
#include "password/password_hash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fake/portable_crypto.h"

namespace {

using platform::portable::PortableCrypto;

// Joins `times` copies of text; used to build the expected hexadecimal runs.
std::string Repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Records what it is asked and answers fixed bytes, so the stored form can be
// checked without running 210,000 iterations.
class RecordingCrypto : public platform::Crypto {
 public:
  std::uint32_t iterations = 0;
  // Keeps the count asked for and returns `length` bytes of one fixed value, so the key's
  // hexadecimal is predictable.
  std::vector<std::uint8_t> Pbkdf2Sha256(std::string_view, std::span<const std::uint8_t>, std::uint32_t count,
                                         std::size_t length) override {
    iterations = count;
    return std::vector<std::uint8_t>(length, 0xAB);
  }
  bool RandomBytes(std::span<std::uint8_t> out) override {
    std::fill(out.begin(), out.end(), std::uint8_t{0x5C});
    return true;
  }
};

TEST(LockPasswordHash, IsSelfDescribingSaltedAndSlow) {
  RecordingCrypto recording;
  EXPECT_EQ(password::HashPassword(recording, "secret"),
            "pbkdf2-sha256$210000$" + Repeat("5c", 16) + "$" + Repeat("ab", 32));
  EXPECT_EQ(recording.iterations, password::kPasswordIterations);
  EXPECT_GE(password::kPasswordIterations, 200000u);
}

TEST(LockPasswordHash, EveryHashDrawsItsOwnSaltAndOpensOnlyWithItsPassword) {
  PortableCrypto crypto;
  // The third argument sets the iteration count; the result is optional, so value() reads the
  // stored text.
  const std::string first = password::HashPassword(crypto, "secret", 1000).value();
  const std::string second = password::HashPassword(crypto, "secret", 1000).value();
  EXPECT_THAT(first, testing::MatchesRegex("pbkdf2-sha256\\$1000\\$[0-9a-f]{32}\\$[0-9a-f]{64}"));
  // Each call draws a fresh salt, so the same password gives two different stored texts that both
  // verify.
  EXPECT_NE(first, second);
  EXPECT_TRUE(password::VerifyPassword(crypto, first, "secret"));
  EXPECT_TRUE(password::VerifyPassword(crypto, second, "secret"));
  EXPECT_FALSE(password::VerifyPassword(crypto, first, "Secret"));
  EXPECT_FALSE(password::VerifyPassword(crypto, first, ""));
}

TEST(LockPasswordHash, TheEmptyPasswordStaysEmpty) {
  PortableCrypto crypto;
  // An empty password is stored as empty, and empty stored text verifies only the empty password.
  EXPECT_EQ(password::HashPassword(crypto, ""), "");
  EXPECT_EQ(password::PasswordFromStore(crypto, ""), "");
  EXPECT_TRUE(password::VerifyPassword(crypto, "", ""));
  EXPECT_FALSE(password::VerifyPassword(crypto, "", "x"));
}

TEST(LockPasswordHash, LegacyClearTextIsHashedAndStillOpens) {
  PortableCrypto crypto;
  const std::string stored = password::PasswordFromStore(crypto, "letmein", 1000).value();
  EXPECT_TRUE(password::IsPasswordHash(stored));
  EXPECT_TRUE(password::VerifyPassword(crypto, stored, "letmein"));
  EXPECT_EQ(password::PasswordFromStore(crypto, stored), stored) << "a hash is not hashed again";
}

// Texts that look almost like a hash are an old installation's clear text:
// they are hashed, never trusted as a hash.
class NotAHash : public testing::TestWithParam<std::string> {};

TEST_P(NotAHash, IsTreatedAsClearText) {
  PortableCrypto crypto;
  EXPECT_FALSE(password::IsPasswordHash(GetParam()));
  // Text that fails the strict format is compared as clear text, so it verifies against itself.
  EXPECT_TRUE(password::VerifyPassword(crypto, GetParam(), GetParam()));
}

const std::string kSalt(32, 'a');
const std::string kHash(64, 'b');

INSTANTIATE_TEST_SUITE_P(
    Table, NotAHash,
    testing::Values("pbkdf2-sha256$0$" + kSalt + "$" + kHash,             // no iterations
                    "pbkdf2-sha256$010$" + kSalt + "$" + kHash,           // leading zero
                    "pbkdf2-sha256$99999999999$" + kSalt + "$" + kHash,   // beyond any sane count
                    "pbkdf2-sha256$ten$" + kSalt + "$" + kHash,
                    "pbkdf2-sha256$1000$$" + kHash,                       // no salt
                    "pbkdf2-sha256$1000$" + kSalt + "$" + kHash + "aa",   // hash of the wrong size
                    "pbkdf2-sha256$1000$" + kSalt + "$" + kHash + "$",    // a fifth field
                    "pbkdf2-sha256$1000$xyz1$" + kHash,                   // not hexadecimal
                    "pbkdf2-sha1$1000$" + kSalt + "$" + kHash,
                    "pbkdf2-sha256"));

TEST(LockPasswordHash, AStoredIterationCountIsHonoured) {
  PortableCrypto crypto;
  // A count as low as 3 is kept in the stored text and used again when verifying.
  const std::string fast = password::HashPassword(crypto, "pw", 3).value();
  EXPECT_TRUE(fast.starts_with("pbkdf2-sha256$3$"));
  EXPECT_TRUE(password::VerifyPassword(crypto, fast, "pw"));
}

}  // namespace
