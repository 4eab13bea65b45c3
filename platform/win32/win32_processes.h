#pragma once
// Processes through the kernel's process list, which carries every
// process's own figures in one question; process handles, opened with the
// least access each further question needs; and the process's token.
#include <cstddef>
#include <vector>

#include "platform/processes.h"

namespace platform::win32 {

class Win32Processes final : public Processes {
 public:
  std::optional<std::vector<ProcessEntry>> Snapshot() override;
  std::uint64_t SystemTimeNow() override;
  std::optional<ProcessTimes> Times(ProcessId id) override;
  std::optional<std::uint32_t> PriorityClass(ProcessId id) override;
  std::string ImagePath(ProcessId id) override;
  std::string OwnerSid(ProcessId id) override;
  std::string AccountName(const std::string& sid) override;
  std::optional<std::uint32_t> SessionId(ProcessId id) override;
  std::string CurrentUserSid() override;
  std::uint32_t CurrentSessionId() override;
  bool EnableDebugPrivilege() override;
  Termination Terminate(ProcessId id, std::uint64_t creation) override;
  std::optional<std::uint32_t> SetPriorityClass(ProcessId id, std::uint32_t priorityClass,
                                                std::uint64_t creation) override;
  std::vector<TopWindow> TopWindows() override;
  std::optional<ProcessId> WindowProcess(std::uintptr_t window) override;

 private:
  // Kept from one snapshot to the next, which then needs no new allocation.
  std::vector<std::byte> snapshotBuffer_;
};

}  // namespace platform::win32
