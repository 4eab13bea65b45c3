#pragma once
// Processes through the tool-help snapshot, process handles opened with the
// least access each question needs, and the process's token.
#include "platform/processes.h"

namespace platform::win32 {

class Win32Processes final : public Processes {
 public:
  std::optional<std::vector<ProcessEntry>> Snapshot() override;
  std::uint64_t SystemTimeNow() override;
  std::optional<ProcessTimes> Times(ProcessId id) override;
  std::optional<std::uint32_t> PriorityClass(ProcessId id) override;
  std::optional<ProcessMemory> Memory(ProcessId id) override;
  std::string ImagePath(ProcessId id) override;
  std::string OwnerSid(ProcessId id) override;
  std::string AccountName(const std::string& sid) override;
  std::optional<std::uint32_t> SessionId(ProcessId id) override;
  std::string CurrentUserSid() override;
  std::uint32_t CurrentSessionId() override;
  bool EnableDebugPrivilege() override;
  bool Terminate(ProcessId id, std::uint64_t creation) override;
  bool SetPriorityClass(ProcessId id, std::uint32_t priorityClass) override;
  std::vector<TopWindow> TopWindows() override;
  std::optional<ProcessId> WindowProcess(std::uintptr_t window) override;
};

}  // namespace platform::win32
