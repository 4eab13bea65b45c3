#pragma once
// The running processes: a snapshot of them, what can be read of each one,
// the top-level windows that tell applications from background work, and
// the two things done to a process (ending it, changing its priority).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system_error.h"

namespace platform {

using ProcessId = std::uint32_t;

// In 100-ns units. `creation` counts from 1601 (a FILETIME); with the ID it
// tells one process from a later one that got the same ID.
struct ProcessTimes {
  std::uint64_t creation = 0;
  std::uint64_t kernel = 0;
  std::uint64_t user = 0;
};

// Bytes, except the fault count. The page-file figures are the process's
// private, committed memory.
struct ProcessMemory {
  std::uint32_t pageFaults = 0;
  std::uint64_t peakWorkingSet = 0;
  std::uint64_t workingSet = 0;
  std::uint64_t pagefileUsage = 0;
  std::uint64_t peakPagefileUsage = 0;
};

// Bytes a process has read and written through the system (files, devices
// and the network) since it started, and all other transfers.
struct ProcessIo {
  std::uint64_t readBytes = 0;
  std::uint64_t writeBytes = 0;
  std::uint64_t otherBytes = 0;
};

// One entry of a process snapshot: the process and its own figures, as the
// system counts them for every process, whether or not this program may
// open it.
struct ProcessEntry {
  ProcessId id = 0;
  ProcessId parentId = 0;
  std::uint32_t threads = 0;
  std::string name;  // the executable's file name, cut at its first NUL
  ProcessTimes times;
  ProcessMemory memory;
  std::uint32_t handles = 0;
  ProcessIo io;
};

// The priority classes the program sets and names.
namespace priority {
constexpr std::uint32_t Normal = 0x20;
constexpr std::uint32_t Idle = 0x40;
constexpr std::uint32_t High = 0x80;
constexpr std::uint32_t RealTime = 0x100;
}  // namespace priority

// A top-level window as the main-window search sees it.
struct TopWindow {
  std::uintptr_t handle = 0;
  ProcessId processId = 0;
  bool hasParent = false;
  bool hasOwner = false;
  bool visible = false;
  std::string title;
  std::string className;
  std::uint32_t style = 0;
};

// What came of asking to end a process.
struct Termination {
  enum class Outcome {
    Ended,
    Gone,     // it had ended already, or its ID is another process's now
    Refused,  // the system would not end it: `reason` says why
  };
  Outcome outcome = Outcome::Ended;
  SystemError reason;
  bool Ended() const { return outcome == Outcome::Ended; }
};

class Processes {
 public:
  virtual ~Processes() = default;
  // Every process in the system's order, the idle pseudo-process (ID 0)
  // first, with their figures, in one question to the system however many
  // processes run; empty when no snapshot could be taken.
  virtual std::optional<std::vector<ProcessEntry>> Snapshot() = 0;
  // The system time now, 100-ns units since 1601.
  virtual std::uint64_t SystemTimeNow() = 0;
  // Empty when the process cannot be opened for reading.
  virtual std::optional<ProcessTimes> Times(ProcessId id) = 0;
  virtual std::optional<std::uint32_t> PriorityClass(ProcessId id) = 0;
  // The executable's full path as the system gives it, of any length; kernel
  // forms ("\SystemRoot\...", "\??\C:\...") are left for the caller. Empty
  // when it cannot be read.
  virtual std::string ImagePath(ProcessId id) = 0;
  // The user of the process's token as a SID text ("S-1-5-18"); empty when
  // the token cannot be read.
  virtual std::string OwnerSid(ProcessId id) = 0;
  // The account name of a SID; empty when it has none.
  virtual std::string AccountName(const std::string& sid) = 0;
  virtual std::optional<std::uint32_t> SessionId(ProcessId id) = 0;
  // The program's own user and session.
  virtual std::string CurrentUserSid() = 0;
  virtual std::uint32_t CurrentSessionId() = 0;
  // Enables the debug privilege in the program's token, so that other
  // users' processes can be read and ended; false when refused.
  [[nodiscard]] virtual bool EnableDebugPrivilege() = 0;
  // Ends the process (exit code 0) only while it is still the one created at
  // `creation`; creation 0 accepts whichever process has the ID. The check
  // and the end go through one handle, so a process that ended meanwhile is
  // never replaced by another with its ID.
  [[nodiscard]] virtual Termination Terminate(ProcessId id, std::uint64_t creation) = 0;
  // Asks for a priority class for the process while it is still the one
  // created at `creation` (0 accepts whichever has the ID), checked through
  // the handle that sets it, as Terminate does. Answers the class the
  // process has afterwards, read through that handle: the one asked for, or
  // the one it kept when the system refused. Empty when the process cannot
  // be read or is another one now.
  virtual std::optional<std::uint32_t> SetPriorityClass(ProcessId id, std::uint32_t priorityClass,
                                                        std::uint64_t creation) = 0;
  // The top-level windows from the top of the Z order down.
  virtual std::vector<TopWindow> TopWindows() = 0;
  // The process that made a window; empty when the window is gone.
  virtual std::optional<ProcessId> WindowProcess(std::uintptr_t window) = 0;
};

}  // namespace platform
