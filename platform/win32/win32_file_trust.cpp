#include "platform/win32/win32_file_trust.h"

#include <windows.h>
#include <bcrypt.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
#include <mscat.h>

#include <cstddef>
#include <vector>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "platform/win32/library_function.h"

namespace platform::win32 {
namespace {

// The calls of wintrust and crypt32, looked up once, on the first check.
struct TrustCalls {
  UniqueModule wintrust{::LoadLibraryExW(L"wintrust.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)};
  UniqueModule crypt32{::LoadLibraryExW(L"crypt32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)};
  decltype(&::WinVerifyTrust) verify = Find<decltype(&::WinVerifyTrust)>(wintrust, "WinVerifyTrust");
  decltype(&::WTHelperProvDataFromStateData) provData =
      Find<decltype(&::WTHelperProvDataFromStateData)>(wintrust, "WTHelperProvDataFromStateData");
  decltype(&::WTHelperGetProvSignerFromChain) signerFromChain =
      Find<decltype(&::WTHelperGetProvSignerFromChain)>(wintrust, "WTHelperGetProvSignerFromChain");
  decltype(&::CryptCATAdminAcquireContext2) acquireAdmin =
      Find<decltype(&::CryptCATAdminAcquireContext2)>(wintrust, "CryptCATAdminAcquireContext2");
  decltype(&::CryptCATAdminReleaseContext) releaseAdmin =
      Find<decltype(&::CryptCATAdminReleaseContext)>(wintrust, "CryptCATAdminReleaseContext");
  decltype(&::CryptCATAdminCalcHashFromFileHandle2) hashFile =
      Find<decltype(&::CryptCATAdminCalcHashFromFileHandle2)>(wintrust, "CryptCATAdminCalcHashFromFileHandle2");
  decltype(&::CryptCATAdminEnumCatalogFromHash) catalogOf =
      Find<decltype(&::CryptCATAdminEnumCatalogFromHash)>(wintrust, "CryptCATAdminEnumCatalogFromHash");
  decltype(&::CryptCATAdminReleaseCatalogContext) releaseCatalog =
      Find<decltype(&::CryptCATAdminReleaseCatalogContext)>(wintrust, "CryptCATAdminReleaseCatalogContext");
  decltype(&::CryptCATCatalogInfoFromContext) catalogInfo =
      Find<decltype(&::CryptCATCatalogInfoFromContext)>(wintrust, "CryptCATCatalogInfoFromContext");
  decltype(&::CertGetNameStringW) certName = Find<decltype(&::CertGetNameStringW)>(crypt32, "CertGetNameStringW");

  template <class Function>
  static Function Find(const UniqueModule& library, const char* name) {
    return LibraryFunction<Function>(library.get(), name);
  }
  bool CanVerify() const { return verify && provData && signerFromChain && certName; }
  bool CanUseCatalogs() const {
    return acquireAdmin && releaseAdmin && hashFile && catalogOf && releaseCatalog && catalogInfo;
  }

  static const TrustCalls& Get() {
    static const TrustCalls calls;
    return calls;
  }
};

// One verification with its state, closed when it goes, as the trust
// provider wants every verification that kept state to be closed.
class Verification {
 public:
  Verification(const TrustCalls& calls, DWORD choice, void* subject) : calls_(calls) {
    data_.cbStruct = sizeof data_;
    data_.dwUIChoice = WTD_UI_NONE;
    // Revocation needs the network: a list that is not cached here is not
    // fetched, so a check never waits on a server.
    data_.fdwRevocationChecks = WTD_REVOKE_NONE;
    data_.dwProvFlags = WTD_CACHE_ONLY_URL_RETRIEVAL;
    data_.dwUnionChoice = choice;
    if (choice == WTD_CHOICE_FILE)
      data_.pFile = static_cast<WINTRUST_FILE_INFO*>(subject);
    else
      data_.pCatalog = static_cast<WINTRUST_CATALOG_INFO*>(subject);
    data_.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    result_ = calls_.verify(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data_);
  }
  Verification(const Verification&) = delete;
  Verification& operator=(const Verification&) = delete;
  ~Verification() {
    data_.dwStateAction = WTD_STATEACTION_CLOSE;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    calls_.verify(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data_);
  }

  LONG result() const { return result_; }
  bool NoSignature() const {
    return result_ == TRUST_E_NOSIGNATURE || result_ == TRUST_E_SUBJECT_FORM_UNKNOWN ||
           result_ == TRUST_E_PROVIDER_UNKNOWN;
  }

  // The first signer's name, as the system reads it from the certificate.
  std::string SignerName() const {
    if (!data_.hWVTStateData) return {};
    CRYPT_PROVIDER_DATA* provider = calls_.provData(data_.hWVTStateData);
    CRYPT_PROVIDER_SGNR* signer = provider ? calls_.signerFromChain(provider, 0, FALSE, 0) : nullptr;
    if (!signer || signer->csCertChain == 0 || !signer->pasCertChain || !signer->pasCertChain[0].pCert) return {};
    PCCERT_CONTEXT certificate = signer->pasCertChain[0].pCert;
    const DWORD length = calls_.certName(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, nullptr, 0);
    if (length <= 1) return {};
    std::wstring name(length, L'\0');
    calls_.certName(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name.data(), length);
    name.resize(length - 1);  // without its NUL
    return common::Narrow(name);
  }

  FileSigner Signer() const {
    return FileSigner{result_ == ERROR_SUCCESS ? TrustVerdict::Verified : TrustVerdict::NotTrusted, SignerName()};
  }

 private:
  const TrustCalls& calls_;
  WINTRUST_DATA data_{};
  LONG result_ = TRUST_E_NOSIGNATURE;
};

// The catalog administrator for one hash algorithm, released when it goes.
class CatalogAdmin {
 public:
  CatalogAdmin(const TrustCalls& calls, const wchar_t* algorithm) : calls_(calls) {
    GUID driverAction = DRIVER_ACTION_VERIFY;
    if (!calls_.acquireAdmin(&admin_, &driverAction, algorithm, nullptr, 0)) admin_ = nullptr;
  }
  CatalogAdmin(const CatalogAdmin&) = delete;
  CatalogAdmin& operator=(const CatalogAdmin&) = delete;
  ~CatalogAdmin() {
    if (admin_) calls_.releaseAdmin(admin_, 0);
  }
  HCATADMIN get() const { return admin_; }

 private:
  const TrustCalls& calls_;
  HCATADMIN admin_ = nullptr;
};

// A catalog that lists a hash, given back to its administrator when it goes.
class CatalogFor {
 public:
  CatalogFor(const TrustCalls& calls, HCATADMIN admin, std::vector<BYTE>& hash)
      : calls_(calls), admin_(admin),
        info_(calls.catalogOf(admin, hash.data(), static_cast<DWORD>(hash.size()), 0, nullptr)) {}
  CatalogFor(const CatalogFor&) = delete;
  CatalogFor& operator=(const CatalogFor&) = delete;
  ~CatalogFor() {
    if (info_) calls_.releaseCatalog(admin_, info_, 0);
  }
  HCATINFO get() const { return info_; }

 private:
  const TrustCalls& calls_;
  HCATADMIN admin_;
  HCATINFO info_;
};

// The catalog subject as Windows 8 and later know it: with the administrator
// whose hash algorithm found the catalog, without which the check assumes
// SHA-1. Older headers end the structure before it; the size says which.
struct CatalogSubject {
  WINTRUST_CATALOG_INFO info;
  HCATADMIN hCatAdmin;
};
static_assert(offsetof(CatalogSubject, hCatAdmin) == sizeof(WINTRUST_CATALOG_INFO));

std::wstring HexOf(const std::vector<BYTE>& bytes) {
  static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
  std::wstring text;
  for (BYTE byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

// The system's own files are signed through its catalogs, by the hash of the
// file; newer catalogs list SHA-256 hashes, older ones SHA-1.
std::optional<FileSigner> CheckThroughCatalogs(const TrustCalls& calls, const std::wstring& path, HANDLE file) {
  if (!calls.CanUseCatalogs()) return std::nullopt;
  for (const wchar_t* algorithm : {BCRYPT_SHA256_ALGORITHM, BCRYPT_SHA1_ALGORITHM}) {
    const CatalogAdmin admin(calls, algorithm);
    if (!admin.get()) continue;
    DWORD size = 0;
    calls.hashFile(admin.get(), file, &size, nullptr, 0);
    if (size == 0) continue;
    std::vector<BYTE> hash(size);
    if (!calls.hashFile(admin.get(), file, &size, hash.data(), 0)) continue;
    hash.resize(size);
    const CatalogFor catalog(calls, admin.get(), hash);
    if (!catalog.get()) continue;
    CATALOG_INFO info{};
    info.cbStruct = sizeof info;
    if (!calls.catalogInfo(catalog.get(), &info, 0)) continue;
    const std::wstring tag = HexOf(hash);
    CatalogSubject subject{};
    subject.info.cbStruct = sizeof subject;
    subject.info.pcwszCatalogFilePath = info.wszCatalogFile;
    subject.info.pcwszMemberTag = tag.c_str();
    subject.info.pcwszMemberFilePath = path.c_str();
    subject.info.hMemberFile = file;
    subject.info.pbCalculatedFileHash = hash.data();
    subject.info.cbCalculatedFileHash = static_cast<DWORD>(hash.size());
    subject.hCatAdmin = admin.get();
    const Verification verification(calls, WTD_CHOICE_CATALOG, &subject.info);
    return verification.Signer();
  }
  return std::nullopt;
}

}  // namespace

std::optional<FileStamp> Win32FileTrust::StampOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(common::Widen(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  return FileStamp{(static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                   (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                       data.ftLastWriteTime.dwLowDateTime};
}

std::optional<FileSigner> Win32FileTrust::Check(const std::string& path) {
  const TrustCalls& calls = TrustCalls::Get();
  if (!calls.CanVerify()) return std::nullopt;
  const std::wstring widePath = common::Widen(path);
  const UniqueFileHandle file(::CreateFileW(widePath.c_str(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  WINTRUST_FILE_INFO subject{};
  subject.cbStruct = sizeof subject;
  subject.pcwszFilePath = widePath.c_str();
  subject.hFile = file.get();
  {
    const Verification embedded(calls, WTD_CHOICE_FILE, &subject);
    if (!embedded.NoSignature()) return embedded.Signer();
  }
  if (const auto catalogued = CheckThroughCatalogs(calls, widePath, file.get())) return catalogued;
  return FileSigner{TrustVerdict::Unsigned, {}};
}

}  // namespace platform::win32
