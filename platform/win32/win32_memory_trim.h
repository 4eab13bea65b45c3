#pragma once
// Working sets emptied through psapi, the standby list purged through the
// kernel's memory-list call.
#include "platform/memory_trim.h"

namespace platform::win32 {

class Win32MemoryTrim final : public MemoryTrim {
 public:
  WorkingSetTrim TrimWorkingSets() override;
  PurgeOutcome PurgeStandbyList() override;
};

}  // namespace platform::win32
