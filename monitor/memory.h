#pragma once
// Physical memory, swap and the free-resources score.
//
// Figures are held in KB as 64-bit numbers: a machine with 2 TB of memory or
// page file already passes what 32 bits hold.
#include <cstdint>

#include "platform/system_figures.h"

namespace monitor {

// Installed memory in KB, rounded up to a whole number of MB (a machine
// reporting 2 096 628 KB has 2048 MB); 0 when memory cannot be read.
std::int64_t TotalPhysicalKB(platform::SystemFigures& system);

// The figures of the last memory reading and the score built on them.
struct MemoryState {
  std::int64_t freePhysicalKB = 0;
  std::int64_t totalSwapKB = 0;  // the commit limit
  std::int64_t freeSwapKB = 0;
  int ResourceScore = 0;  // 0..99
};

// Reads the memory status into `state` and scores the free resources from
// the CPU and disk percentages (0..100) and the memory figures, a quarter
// each. When memory cannot be read the previous figures stay and are scored
// again.
void UpdateMemoryAndScore(platform::SystemFigures& system, std::int64_t totalMemoryMB, int cpu, int disk,
                          MemoryState& state);

}  // namespace monitor
