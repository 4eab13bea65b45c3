#pragma once
// Who signed a program file, as the system's own trust check answers it:
// the Authenticode signature in the file or, for the system's files, in the
// catalogs the system keeps. The certificate is never read by us; the
// signer's name comes from the system's call too.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class TrustVerdict {
  Verified,    // signed, and the chain ends at a root the system trusts
  NotTrusted,  // signed, but the signature or its chain is not trusted
  Unsigned,    // no signature in the file nor in a catalog
};

struct FileSigner {
  TrustVerdict verdict = TrustVerdict::Unsigned;
  std::string signer;  // the signer's name; empty when unsigned or unreadable
  bool operator==(const FileSigner&) const = default;
};

// What changes when a file is replaced: an answer is kept while these stay.
struct FileStamp {
  std::uint64_t size = 0;
  std::uint64_t writeTime = 0;  // 100-nanosecond units, as the file system keeps it
  bool operator==(const FileStamp&) const = default;
};

class FileTrust {
 public:
  virtual ~FileTrust() = default;
  // None when the file cannot be opened.
  virtual std::optional<FileStamp> StampOf(const std::string& path) = 0;
  // Checks the file now; this reads the file whole and may ask the network
  // for revocation lists, so it belongs on a worker thread.
  virtual std::optional<FileSigner> Check(const std::string& path) = 0;
};

}  // namespace platform
