/*
 * Checks the portable SHA-256 and PBKDF2-HMAC-SHA256 against known answers compared in hex. Edge
 * cases cover padding that spills into a second block, a shortened last output block, NUL bytes
 * inside inputs, and a password longer than a hash block. Zero iterations or zero length must give
 * an empty result, and two random draws must differ.
 */
#include "platform/fake/portable_crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::portable::PortableCrypto;

// Views the text's bytes without copying, so the span is valid only while the string it points
// into lives.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

template <typename Bytes>
std::string Hex(const Bytes& bytes) {
  // Each byte becomes two lowercase digits, high half first: 0xBA gives "ba"; the template accepts
  // any range of bytes.
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0x0F]};
  return text;
}

// For the 56-byte message, the one padding byte and the 8-byte length make 65 bytes, more than a
// 64-byte block, so a second block is hashed.
TEST(PortableCrypto, Sha256MatchesTheStandardsExamples) {
  EXPECT_EQ(Hex(platform::portable::Sha256(Bytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the length no longer fits the first block, padding spills over.
  EXPECT_EQ(Hex(platform::portable::Sha256(Bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// One case: password, salt, iteration count, requested output length in bytes, and the expected
// key in hex.
struct Pbkdf2Vector {
  std::string password;
  std::string salt;
  std::uint32_t iterations;
  std::size_t length;
  std::string expected;
};

class Pbkdf2Vectors : public testing::TestWithParam<Pbkdf2Vector> {};

TEST_P(Pbkdf2Vectors, DeriveThePublishedKeys) {
  const Pbkdf2Vector& v = GetParam();
  PortableCrypto crypto;
  EXPECT_EQ(Hex(crypto.Pbkdf2Sha256(v.password, Bytes(v.salt), v.iterations, v.length)), v.expected);
}

// A 40-byte key takes one whole 32-byte block and 8 bytes of the next, and a 64-byte key takes two
// whole blocks. The NUL case shows that lengths, not terminators, bound password and salt. The
// 100-byte password exceeds the 64-byte block.
INSTANTIATE_TEST_SUITE_P(
    PublishedAndEdge, Pbkdf2Vectors,
    testing::Values(
        Pbkdf2Vector{"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        Pbkdf2Vector{"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        Pbkdf2Vector{"password", "salt", 4096, 32,
                     "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        // Two output blocks, the second cut short.
        Pbkdf2Vector{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
                     "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
        Pbkdf2Vector{std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
                     "89b69d0516f829893c696226650a8687"},
        Pbkdf2Vector{"passwd", "salt", 1, 64,
                     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef31"
                     "7c71b845b1e30bd509112041d3a19783"},
        // A password longer than a hash block is hashed into the key first.
        Pbkdf2Vector{std::string(100, 'k'), "salt", 3, 32,
                     "219c68bb88f1010f4a763b7c8fd58639c2280baf6820814c6d404891fcd85c3d"}));

// Either degenerate request yields an empty vector rather than a key.
TEST(PortableCrypto, RefusesZeroIterationsAndZeroLength) {
  PortableCrypto crypto;
  EXPECT_TRUE(crypto.Pbkdf2Sha256("password", Bytes("salt"), 0, 32).empty());
  EXPECT_TRUE(crypto.Pbkdf2Sha256("password", Bytes("salt"), 1, 0).empty());
}

// Two 16-byte draws coming out equal is practically impossible, so equality points to a generator
// that repeats itself.
TEST(PortableCrypto, RandomBytesDiffer) {
  PortableCrypto crypto;
  std::vector<std::uint8_t> first(16), second(16);
  ASSERT_TRUE(crypto.RandomBytes(first));
  ASSERT_TRUE(crypto.RandomBytes(second));
  EXPECT_NE(first, second);
}

}  // namespace
