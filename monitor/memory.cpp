/*
 * Reads the memory status through platform::SystemFigures and combines it with the CPU and disk
 * load into a 0..99 free-resources score. The score is the sum of four terms of up to 25 points
 * each.
 */
#include "monitor/memory.h"

#include <algorithm>

#include "common/numbers.h"

namespace monitor {

namespace {

constexpr std::int64_t kKB = 1024;
constexpr int kMaxScore = 99;
constexpr double kTermMax = 25.0;

int Rounded(double value) { return static_cast<int>(common::RoundHalfEven(value)); }

// A free share of 0..1 as 0..25 points.
int ShareTerm(double free, double total) { return Rounded(free * (kTermMax / total)); }

int ResourceScoreOf(const MemoryState& state, std::int64_t totalMemoryMB, int cpu, int disk) {
  // For example, 40 % CPU gives 25 - 10 = 15 points, and 100 % gives 0.
  const int cpuTerm = Rounded(kTermMax - cpu / 4.0);
  const int diskTerm = Rounded(kTermMax - disk / 4.0);
  // Free physical KB becomes MB to match the total. For example, 1024 MB free of 4096 gives 6.25,
  // rounded to 6.
  const int memoryTerm =
      totalMemoryMB == 0 ? 0 : ShareTerm(static_cast<double>(state.freePhysicalKB) / kKB, static_cast<double>(totalMemoryMB));
  // No page file at all counts as all swap free.
  const int swapTerm = state.totalSwapKB < 1 ? static_cast<int>(kTermMax)
                                              : ShareTerm(static_cast<double>(state.freeSwapKB),
                                                          static_cast<double>(state.totalSwapKB));
  // Four full terms make 100, which is capped at 99.
  return std::min(kMaxScore, cpuTerm + diskTerm + memoryTerm + swapTerm);
}

std::int64_t KB(std::uint64_t bytes) { return static_cast<std::int64_t>(bytes / kKB); }

}  // namespace

std::int64_t TotalPhysicalKB(platform::SystemFigures& system) {
  const auto memory = system.QueryMemoryStatus();
  if (!memory) return 0;
  const std::int64_t total = KB(memory->totalPhys);
  // For example, 2 096 628 KB leaves a remainder of 500, so 524 is added to reach 2 097 152 KB,
  // which is 2048 MB.
  const std::int64_t partialMB = total % kKB;
  return partialMB > 0 ? total + (kKB - partialMB) : total;
}

void UpdateMemoryAndScore(platform::SystemFigures& system, std::int64_t totalMemoryMB, int cpu, int disk,
                          MemoryState& state) {
  // On a failed read the old figures stay, but the score is still rebuilt from the new CPU and
  // disk values.
  if (const auto memory = system.QueryMemoryStatus()) {
    state.freePhysicalKB = KB(memory->availPhys);
    state.totalSwapKB = KB(memory->totalPageFile);
    state.freeSwapKB = KB(memory->availPageFile);
  }
  state.ResourceScore = ResourceScoreOf(state, totalMemoryMB, cpu, disk);
}

}  // namespace monitor
