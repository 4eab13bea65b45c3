#pragma once
// The figures of one sampling tick, as the pages and the tray icons show them.
#include <array>
#include <cstdint>

namespace monitor {

struct Sample {
  int cpuTotal = 0;                // percent, 0..100
  std::array<int, 4> perCpu{};     // percent, processors 1 to 4
  int disk = 0;                    // percent of the busiest fixed drive
  std::int64_t totalMB = 0;        // installed memory
  std::int64_t freeMB = 0;
  std::int64_t usedMB = 0;
  std::int64_t totalSwapMB = 0;    // 0 without a page file
  std::int64_t usedSwapMB = 0;
  int resourceScore = 0;           // 0..99
};

}  // namespace monitor
