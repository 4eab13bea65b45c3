#include "platform/win32/cng_crypto.h"

#include <windows.h>
#include <bcrypt.h>

#include <limits>

#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

struct AlgorithmTraits {
  using Value = BCRYPT_ALG_HANDLE;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::BCryptCloseAlgorithmProvider(value, 0); }
};
using UniqueAlgorithm = UniqueResource<AlgorithmTraits>;

constexpr ULONG kLongest = std::numeric_limits<ULONG>::max();

}  // namespace

std::vector<std::uint8_t> CngCrypto::Pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt,
                                                  std::uint32_t iterations, std::size_t length) {
  if (iterations == 0 || length == 0 || password.size() > kLongest || salt.size() > kLongest || length > kLongest)
    return {};
  UniqueAlgorithm hmac;
  if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(hmac.put(), BCRYPT_SHA256_ALGORITHM, nullptr,
                                                    BCRYPT_ALG_HANDLE_HMAC_FLAG)))
    return {};
  std::vector<std::uint8_t> derived(length);
  // CNG takes the buffers as non-const but only reads the password and salt.
  auto* passwordBytes = reinterpret_cast<PUCHAR>(const_cast<char*>(password.data()));
  auto* saltBytes = const_cast<PUCHAR>(salt.data());
  if (!BCRYPT_SUCCESS(::BCryptDeriveKeyPBKDF2(hmac.get(), passwordBytes, static_cast<ULONG>(password.size()),
                                              saltBytes, static_cast<ULONG>(salt.size()), iterations,
                                              derived.data(), static_cast<ULONG>(length), 0)))
    return {};
  return derived;
}

bool CngCrypto::RandomBytes(std::span<std::uint8_t> out) {
  if (out.size() > kLongest) return false;
  return BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, out.data(), static_cast<ULONG>(out.size()),
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

}  // namespace platform::win32
