#pragma once
// The per-processor "% Processor Time" counters, one query for up to four
// processors, opened once and collected once per sampling tick.
#include <array>
#include <memory>
#include <string>

#include "platform/perf_counters.h"
#include "platform/system_figures.h"

namespace monitor {

// The processors that get a bar of their own.
inline constexpr int kMaxCpuBars = 4;

// "\Processor(n)\% Processor Time" in the system's language: the object and
// counter names are looked up by index, so the path also resolves on
// localized systems. A name that cannot be looked up stays empty.
std::string CpuCounterPath(platform::PerfCounters& counters, int processor);

class CpuCounters {
 public:
  CpuCounters(platform::PerfCounters& counters, platform::SystemFigures& system)
      : counters_(counters), system_(system) {}

  // Opens the query and adds one counter per processor; returns the number of
  // processors shown, 1..4. Tells the user when the performance service is
  // unusable or the counters cannot be added, and goes on either way: the
  // processor bars then read 0.
  int OpenCpuCounters();
  void CollectCpuCounters();
  // The processor's usage as a whole percentage; 0 when its counter is
  // missing or cannot be read.
  int ReadCpuCounter(int processor);

 private:
  platform::PerfCounters& counters_;
  platform::SystemFigures& system_;
  std::unique_ptr<platform::CounterQuery> query_;
  std::array<platform::CounterId, kMaxCpuBars> handles_{};  // 0: no counter
};

}  // namespace monitor
