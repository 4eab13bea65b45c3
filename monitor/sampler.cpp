/*
 * Takes one tick's figures and appends them to the histories. Open must run first: it sets up the
 * disk counters and opens the per-processor counters. Take reads the processors, the overall CPU,
 * the busiest fixed drive, memory and swap, and the score; the overall CPU reader is created on
 * its first use.
 */
#include "monitor/sampler.h"

#include <algorithm>

namespace monitor {

Sampler::Sampler(platform::Platform& platform)
    : system_(platform.system),
      cpuCounters_(platform.counters, platform.system),
      disks_(platform.drives, platform.os) {}

int Sampler::Open() {
  disks_.InitDiskCounters();
  return cpuCounters_.OpenCpuCounters();
}

int Sampler::ReadCpuUsage() {
  // Created on the first read and kept for later reads; the clamp keeps the result within 0..100.
  if (!cpuUsage_) cpuUsage_.emplace(system_);
  return std::clamp(cpuUsage_->CurrentCPUUsage(), 0, 100);
}

void Sampler::ReadMemory(std::int64_t totalMemoryMB) {
  // Passes 0 for CPU and disk, so this reads memory outside a tick.
  UpdateMemoryAndScore(system_, totalMemoryMB, 0, 0, memory_);
}

Sample Sampler::Take(int cpuCount, std::int64_t totalMemoryMB, Histories& histories) {
  Sample sample;
  // The per-processor counters feed only the processor bars: with none shown
  // they are not collected at all.
  const int shown = std::clamp(cpuCount, 0, static_cast<int>(sample.perCpu.size()));
  if (shown > 0) cpuCounters_.CollectCpuCounters();
  for (int n = 0; n < shown; ++n) sample.perCpu[static_cast<std::size_t>(n)] = cpuCounters_.ReadCpuCounter(n);
  sample.cpuTotal = ReadCpuUsage();
  histories.CpuHistory.Push(sample.cpuTotal);

  // The busiest fixed drive stands for the disks.
  for (std::size_t i = 0; i < disks_.FixedDriveSamples().size(); ++i)
    sample.disk = std::max(sample.disk, disks_.DiskActivity(i));
  // Every history gets one push per Take, so all four stay the same length.
  histories.DiskHistory.Push(sample.disk);

  UpdateMemoryAndScore(system_, totalMemoryMB, sample.cpuTotal, sample.disk, memory_);
  sample.totalMB = totalMemoryMB;
  // Integer division truncates: 1048575 KB becomes 1023 MB.
  sample.freeMB = memory_.freePhysicalKB / 1024;
  sample.usedMB = totalMemoryMB - sample.freeMB;
  histories.MemoryHistory.Push(static_cast<History::Sample>(sample.usedMB));

  // Without swap, both swap figures stay 0, but 0 is still pushed so the swap history keeps step.
  if (memory_.totalSwapKB >= 1) {
    sample.totalSwapMB = memory_.totalSwapKB / 1024;
    sample.usedSwapMB = (memory_.totalSwapKB - memory_.freeSwapKB) / 1024;
  }
  histories.SwapHistory.Push(static_cast<History::Sample>(sample.usedSwapMB));
  sample.resourceScore = memory_.ResourceScore;
  return sample;
}

}  // namespace monitor
