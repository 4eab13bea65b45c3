#include "platform/fake/portable_crypto.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

namespace platform::portable {
namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::size_t kBlockSize = 64;

// The running hash of a message fed in pieces.
class Sha256State {
 public:
  void Update(std::span<const std::uint8_t> data) {
    length_ += data.size();
    while (!data.empty()) {
      const std::size_t take = std::min(kBlockSize - filled_, data.size());
      std::memcpy(block_.data() + filled_, data.data(), take);
      filled_ += take;
      data = data.subspan(take);
      if (filled_ == kBlockSize) {
        Compress();
        filled_ = 0;
      }
    }
  }

  Sha256Digest Finish() {
    const std::uint64_t bits = length_ * 8;
    block_[filled_++] = 0x80;
    if (filled_ > kBlockSize - 8) {
      std::memset(block_.data() + filled_, 0, kBlockSize - filled_);
      Compress();
      filled_ = 0;
    }
    std::memset(block_.data() + filled_, 0, kBlockSize - 8 - filled_);
    for (int i = 0; i < 8; ++i) block_[kBlockSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Compress();
    Sha256Digest digest;
    for (std::size_t i = 0; i < 8; ++i)
      for (std::size_t k = 0; k < 4; ++k)
        digest[4 * i + k] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * k));
    return digest;
  }

 private:
  void Compress() {
    std::array<std::uint32_t, 64> w;
    for (std::size_t i = 0; i < 16; ++i)
      w[i] = (std::uint32_t{block_[4 * i]} << 24) | (std::uint32_t{block_[4 * i + 1]} << 16) |
             (std::uint32_t{block_[4 * i + 2]} << 8) | std::uint32_t{block_[4 * i + 3]};
    for (std::size_t i = 16; i < 64; ++i) {
      const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (std::size_t i = 0; i < 64; ++i) {
      const std::uint32_t t1 = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) +
                               ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
      const std::uint32_t t2 =
          (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
    }
    h_[0] += a, h_[1] += b, h_[2] += c, h_[3] += d, h_[4] += e, h_[5] += f, h_[6] += g, h_[7] += h;
  }

  std::array<std::uint32_t, 8> h_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::array<std::uint8_t, kBlockSize> block_{};
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;
};

// HMAC with the key's inner and outer pad already hashed, so that each of
// PBKDF2's many iterations costs two compressions instead of four.
class Hmac {
 public:
  explicit Hmac(std::span<const std::uint8_t> key) {
    std::array<std::uint8_t, kBlockSize> padded{};
    if (key.size() > kBlockSize) {
      const Sha256Digest hashed = Sha256(key);
      std::memcpy(padded.data(), hashed.data(), hashed.size());
    } else if (!key.empty()) {
      std::memcpy(padded.data(), key.data(), key.size());
    }
    std::array<std::uint8_t, kBlockSize> pad;
    for (std::size_t i = 0; i < kBlockSize; ++i) pad[i] = padded[i] ^ 0x36;
    inner_.Update(pad);
    for (std::size_t i = 0; i < kBlockSize; ++i) pad[i] = padded[i] ^ 0x5c;
    outer_.Update(pad);
  }

  Sha256Digest Mac(std::span<const std::uint8_t> first, std::span<const std::uint8_t> second = {}) const {
    Sha256State inner = inner_;
    inner.Update(first);
    inner.Update(second);
    const Sha256Digest innerDigest = inner.Finish();
    Sha256State outer = outer_;
    outer.Update(innerDigest);
    return outer.Finish();
  }

 private:
  Sha256State inner_;
  Sha256State outer_;
};

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

Sha256Digest Sha256(std::span<const std::uint8_t> data) {
  Sha256State state;
  state.Update(data);
  return state.Finish();
}

Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
  return Hmac(key).Mac(message);
}

std::vector<std::uint8_t> PortableCrypto::Pbkdf2Sha256(std::string_view password,
                                                       std::span<const std::uint8_t> salt,
                                                       std::uint32_t iterations, std::size_t length) {
  if (iterations == 0 || length == 0) return {};
  const Hmac prf(Bytes(password));
  std::vector<std::uint8_t> derived;
  derived.reserve(length);
  for (std::uint32_t blockIndex = 1; derived.size() < length; ++blockIndex) {
    const std::array<std::uint8_t, 4> counter = {
        static_cast<std::uint8_t>(blockIndex >> 24), static_cast<std::uint8_t>(blockIndex >> 16),
        static_cast<std::uint8_t>(blockIndex >> 8), static_cast<std::uint8_t>(blockIndex)};
    Sha256Digest u = prf.Mac(salt, counter);
    Sha256Digest block = u;
    for (std::uint32_t i = 1; i < iterations; ++i) {
      u = prf.Mac(u);
      for (std::size_t k = 0; k < block.size(); ++k) block[k] ^= u[k];
    }
    const std::size_t take = std::min(block.size(), length - derived.size());
    derived.insert(derived.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(take));
  }
  return derived;
}

bool PortableCrypto::RandomBytes(std::span<std::uint8_t> out) {
  std::ifstream source("/dev/urandom", std::ios::binary);
  if (!source) return false;
  source.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<std::size_t>(source.gcount()) == out.size();
}

}  // namespace platform::portable
