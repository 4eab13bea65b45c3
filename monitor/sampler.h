#pragma once
// The sampling tick's reading of the machine: processors, memory, swap and
// disk activity, pushed into the history buffers and returned as one sample.
#include <cstdint>
#include <optional>

#include "monitor/cpu_counters.h"
#include "monitor/cpu_usage.h"
#include "monitor/disk_activity.h"
#include "monitor/history.h"
#include "monitor/memory.h"
#include "monitor/sample.h"
#include "platform/platform.h"

namespace monitor {

class Sampler {
 public:
  explicit Sampler(platform::Platform& platform);

  // Opens the processor and disk counters; returns the processors shown, 1..4.
  int Open();
  // Reads everything once and pushes the new values into `histories`;
  // `cpuCount` processors get their own figure (0 while no bar shows them).
  Sample Take(int cpuCount, std::int64_t totalMemoryMB, Histories& histories);
  // The total CPU usage since the previous reading, 0..100.
  int ReadCpuUsage();
  // Reads the memory status (and scores it) without a whole tick.
  void ReadMemory(std::int64_t totalMemoryMB);

  const MemoryState& Memory() const { return memory_; }
  const DiskActivitySampler& Disks() const { return disks_; }

 private:
  platform::SystemFigures& system_;
  CpuCounters cpuCounters_;
  std::optional<clsCPUUsage> cpuUsage_;  // made by the first reading
  MemoryState memory_;
  DiskActivitySampler disks_;
};

}  // namespace monitor
