#pragma once
// A scripted process table: tests add, end and change processes and read
// back what the program asked and did.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_icons.h"
#include "platform/processes.h"

namespace platform::fake {

struct FakeProcess {
  ProcessEntry entry;  // its times and memory are those below
  ProcessTimes times;
  std::uint32_t priorityClass = priority::Normal;
  ProcessMemory memory;
  std::string imagePath;
  std::string ownerSid = "S-1-5-21-1000";
  std::uint32_t session = 1;
  bool readable = true;     // can be opened for reading
  bool terminable = true;   // can be opened to end it; the system's refusal otherwise
  // The classes the system grants when asked for another; a class not
  // listed is granted as asked.
  std::map<std::uint32_t, std::uint32_t> grantedInstead;
};

class FakeProcesses final : public Processes {
 public:
  // In snapshot order; the first one is skipped by every reader, as the
  // idle pseudo-process is.
  std::vector<FakeProcess> table;
  bool snapshotFails = false;
  std::uint64_t now = 133'000'000'000'000'000ull;
  std::map<std::string, std::string> accounts{{"S-1-5-18", "SYSTEM"}, {"S-1-5-21-1000", "tester"}};
  std::string currentSid = "S-1-5-21-1000";
  std::uint32_t currentSession = 1;
  std::vector<TopWindow> windows;

  int snapshots = 0;
  // Every question about one process (each one opens it on Windows).
  std::map<ProcessId, int> processQueries;
  int debugPrivilegeRequests = 0;
  std::map<ProcessId, int> imagePathReads;
  int accountLookups = 0;
  std::vector<ProcessId> terminated;

  // A process with the usual figures; answers it for the test to adjust.
  FakeProcess& Add(ProcessId id, std::string name, ProcessId parent = 0, std::string path = {});
  FakeProcess* Find(ProcessId id);
  void End(ProcessId id);
  // Moves the clock on; every process listed in `busy` used that share of
  // one processor meanwhile.
  void Advance(std::uint64_t units, const std::map<ProcessId, double>& busy = {});

  std::optional<std::vector<ProcessEntry>> Snapshot() override;
  std::uint64_t SystemTimeNow() override { return now; }
  std::optional<ProcessTimes> Times(ProcessId id) override;
  std::optional<std::uint32_t> PriorityClass(ProcessId id) override;
  std::string ImagePath(ProcessId id) override;
  std::string OwnerSid(ProcessId id) override;
  std::string AccountName(const std::string& sid) override;
  std::optional<std::uint32_t> SessionId(ProcessId id) override;
  std::string CurrentUserSid() override { return currentSid; }
  std::uint32_t CurrentSessionId() override { return currentSession; }
  bool debugPrivilegeRefused = false;  // an account without the privilege
  bool EnableDebugPrivilege() override {
    ++debugPrivilegeRequests;
    return !debugPrivilegeRefused;
  }
  Termination Terminate(ProcessId id, std::uint64_t creation) override;
  std::optional<std::uint32_t> SetPriorityClass(ProcessId id, std::uint32_t priorityClass,
                                                std::uint64_t creation) override;
  std::vector<TopWindow> TopWindows() override { return windows; }
  std::optional<ProcessId> WindowProcess(std::uintptr_t window) override;

 private:
  // Counts the question; null when the process cannot be opened for it.
  FakeProcess* Readable(ProcessId id);
};

// Icons by path: every pixel of a file's icon is its colour.
class FakeFileIcons final : public FileIcons {
 public:
  std::map<std::string, std::uint32_t> colors;
  std::vector<std::string> extracted;  // every path asked for

  std::optional<std::vector<std::uint32_t>> SmallIcon(const std::string& path, std::uint32_t) override {
    extracted.push_back(path);
    const auto it = colors.find(path);
    if (it == colors.end()) return std::nullopt;
    return std::vector<std::uint32_t>(kSize * kSize, it->second);
  }
};

}  // namespace platform::fake
