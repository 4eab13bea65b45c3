#pragma once
// Taking physical memory back from the system's users: the working set of
// every process the user may change, and the standby list of cached pages.
// Both free memory at once and cost paging later, when the pages are
// wanted again.
namespace platform {

struct WorkingSetTrim {
  int trimmed = 0;  // processes whose working set was emptied
  int refused = 0;  // processes that could be opened but refused the call
};

enum class PurgeOutcome {
  Done,
  NoPrivilege,  // the user's token lacks the privilege (no administrator)
  Refused,      // the system refused the call itself
};

class MemoryTrim {
 public:
  virtual ~MemoryTrim() = default;
  // Processes the user may not open are passed over, not counted.
  virtual WorkingSetTrim TrimWorkingSets() = 0;
  // The privilege the call needs is switched on for the call only.
  virtual PurgeOutcome PurgeStandbyList() = 0;
};

}  // namespace platform
