#pragma once
// Signatures checked with WinVerifyTrust, embedded or through the system's
// catalogs. wintrust and crypt32 are loaded with the first check, so a run
// that never shows a publisher never maps them.
#include "platform/file_trust.h"

namespace platform::win32 {

class Win32FileTrust final : public FileTrust {
 public:
  std::optional<FileStamp> StampOf(const std::string& path) override;
  std::optional<FileSigner> Check(const std::string& path) override;
};

}  // namespace platform::win32
