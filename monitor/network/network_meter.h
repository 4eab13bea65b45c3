#pragma once
// The arithmetic of the network tick: rates from two readings of the byte
// counters, the rate histories with their visible maxima, and the peaks.
#include <cstdint>
#include <optional>

#include "monitor/history.h"

namespace monitor {

struct ByteCounters {
  double received = 0;
  double sent = 0;
};

struct NetworkRates {
  double download = 0;  // KB/s
  double upload = 0;
};

class NetworkMeter {
 public:
  // Another interface was chosen: the next tick starts afresh, the graphs and
  // peaks are emptied.
  void Reset(Histories& histories);
  // One tick at `nowMs` of a monotonic clock. `counters` is empty when the
  // chosen interface is missing from the table; its rates are then 0.
  NetworkRates Tick(std::optional<ByteCounters> counters, std::uint64_t nowMs, int intervalMs,
                    Histories& histories);

  double PeakDownload = 0;
  double PeakUpload = 0;
  // The largest value of each history, never below 1.
  History::Sample VisibleMaxDownload = 1;
  History::Sample VisibleMaxUpload = 1;

 private:
  ByteCounters previous_;
  std::optional<std::uint64_t> previousTickMs_;
};

// KB/s from two counter readings `elapsedMs` apart. A counter that went
// backwards (it wrapped, or the adapter was reset) and a first reading give 0.
double RateKBps(double previous, double current, double elapsedMs);

}  // namespace monitor
