#pragma once
// Signatures and file stamps the test gives; any other path cannot be opened.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fake/call_gate.h"
#include "platform/file_trust.h"

namespace platform::fake {

class FakeFileTrust final : public FileTrust {
 public:
  struct File {
    FileStamp stamp;
    FileSigner signer;
  };
  std::map<std::string, File, std::less<>> files;
  std::vector<std::string> checks;  // every path checked, in order
  int checksRunning = 0;            // how many checks are under way now
  int mostAtOnce = 0;               // the most checks that were ever under way at once

  std::optional<FileStamp> StampOf(const std::string& path) override;
  std::optional<FileSigner> Check(const std::string& path) override;

 private:
  std::mutex mutex_;

 public:
  // Held, every check waits at it, as a large file or a slow disk keeps one.
  // Declared last, so that it outlives nothing a call uses (CallGate::Call).
  CallGate gate;
};

}  // namespace platform::fake
