/*
 * Answers stamp and signer lookups from the test's file map, recording every checked path and
 * counting checks while they wait at the gate.
 */
#include "platform/fake/fake_file_trust.h"

#include <algorithm>

namespace platform::fake {

std::optional<FileStamp> FakeFileTrust::StampOf(const std::string& path) {
  const std::lock_guard lock(mutex_);
  const auto it = files.find(path);
  return it == files.end() ? std::nullopt : std::optional(it->second.stamp);
}

std::optional<FileSigner> FakeFileTrust::Check(const std::string& path) {
  {
    const std::lock_guard lock(mutex_);
    checks.push_back(path);
    // The count rises before the gate, so a held gate lets mostAtOnce see every check waiting
    // together.
    mostAtOnce = std::max(mostAtOnce, ++checksRunning);
  }
  const CallGate::Call call(gate);
  const std::lock_guard lock(mutex_);
  --checksRunning;
  const auto it = files.find(path);
  return it == files.end() ? std::nullopt : std::optional(it->second.signer);
}

}  // namespace platform::fake
