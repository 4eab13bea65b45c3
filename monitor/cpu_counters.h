#pragma once
// The per-processor "% Processor Time" counters, one query for up to four
// processors, opened once and collected once per sampling tick. Where the
// counters cannot be had (Wine's performance service has none per processor)
// the processors' own idle, kernel and user times stand in: their change
// between two ticks gives the same figure.
#include <array>
#include <memory>
#include <string>
#include <vector>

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
  // processors shown, 1..4. When the counters cannot be had, the processor
  // times are read instead; only when those fail too is the user told that
  // the performance service is unusable or the counters cannot be added, and
  // the program goes on: the processor bars then read 0.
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

  // Standing in for the counters: the times at the last collection and the
  // usage they gave.
  bool fromProcessorTimes_ = false;
  std::size_t shown_ = 0;  // processors with a bar
  std::vector<platform::ProcessorTimes> lastTimes_;
  std::array<int, kMaxCpuBars> timesUsage_{};
};

}  // namespace monitor
