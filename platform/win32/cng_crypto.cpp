#include "platform/win32/cng_crypto.h"

#include <windows.h>
#include <bcrypt.h>

#include <limits>

#include "platform/win32/handles.h"
#include "platform/win32/library_function.h"

namespace platform::win32 {
namespace {

// The CNG library is loaded at the first derivation or random request, and
// kept: under Wine it brings a whole TLS stack along, megabytes that a run in
// which the lock password never changes would carry for nothing.
struct CngFunctions {
  decltype(&::BCryptOpenAlgorithmProvider) open = nullptr;
  decltype(&::BCryptCloseAlgorithmProvider) close = nullptr;
  decltype(&::BCryptDeriveKeyPBKDF2) derive = nullptr;
  decltype(&::BCryptGenRandom) random = nullptr;
};

// Every pointer is null when the library cannot be loaded.
const CngFunctions& Cng() {
  static const CngFunctions functions = [] {
    CngFunctions found;
    if (HMODULE library = ::LoadLibraryW(L"bcrypt.dll")) {
      found.open = LibraryFunction<decltype(found.open)>(library, "BCryptOpenAlgorithmProvider");
      found.close = LibraryFunction<decltype(found.close)>(library, "BCryptCloseAlgorithmProvider");
      found.derive = LibraryFunction<decltype(found.derive)>(library, "BCryptDeriveKeyPBKDF2");
      found.random = LibraryFunction<decltype(found.random)>(library, "BCryptGenRandom");
    }
    return found;
  }();
  return functions;
}

struct AlgorithmTraits {
  using Value = BCRYPT_ALG_HANDLE;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept {
    if (Cng().close) Cng().close(value, 0);
  }
};
using UniqueAlgorithm = UniqueResource<AlgorithmTraits>;

constexpr ULONG kLongest = std::numeric_limits<ULONG>::max();

}  // namespace

std::vector<std::uint8_t> CngCrypto::Pbkdf2Sha256(std::string_view password, std::span<const std::uint8_t> salt,
                                                  std::uint32_t iterations, std::size_t length) {
  if (iterations == 0 || length == 0 || password.size() > kLongest || salt.size() > kLongest || length > kLongest)
    return {};
  const CngFunctions& cng = Cng();
  if (!cng.open || !cng.close || !cng.derive) return {};
  UniqueAlgorithm hmac;
  if (!BCRYPT_SUCCESS(cng.open(hmac.put(), BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG))) return {};
  std::vector<std::uint8_t> derived(length);
  // CNG takes the buffers as non-const but only reads the password and salt.
  auto* passwordBytes = reinterpret_cast<PUCHAR>(const_cast<char*>(password.data()));
  auto* saltBytes = const_cast<PUCHAR>(salt.data());
  if (!BCRYPT_SUCCESS(cng.derive(hmac.get(), passwordBytes, static_cast<ULONG>(password.size()), saltBytes,
                                 static_cast<ULONG>(salt.size()), iterations, derived.data(),
                                 static_cast<ULONG>(length), 0)))
    return {};
  return derived;
}

bool CngCrypto::RandomBytes(std::span<std::uint8_t> out) {
  if (out.size() > kLongest || !Cng().random) return false;
  return BCRYPT_SUCCESS(
      Cng().random(nullptr, out.data(), static_cast<ULONG>(out.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

}  // namespace platform::win32
