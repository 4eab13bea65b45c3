/*
 * Turns successive byte-counter readings into KB/s rates, pushes them into the download and upload
 * histories, and keeps the peaks and the largest visible sample. Tick is called once per timer
 * interval. Reset clears the stored reading, the histories and the peaks, so the tick after it
 * only sets a baseline.
 */
#include "monitor/network/network_meter.h"

#include <algorithm>

#include "common/numbers.h"

namespace monitor {
namespace {

History::Sample PushRate(History& history, double rate) {
  history.Push(static_cast<History::Sample>(common::RoundHalfEven(rate)));
  // Starting at 1 keeps the graph scale at least 1 even when every sample is 0. Index Last() is
  // not read.
  History::Sample largest = 1;
  for (int i = 0; i < history.Last(); ++i) largest = std::max(largest, history.At(i));
  return largest;
}

}  // namespace

double RateKBps(double previous, double current, double elapsedMs) {
  // A previous reading of 0 marks a first reading. For example, 2 097 152 more bytes over 2000 ms
  // gives 2048 KB / 2 s = 1024 KB/s.
  if (previous == 0 || current < previous || elapsedMs <= 0) return 0;
  return (current - previous) / 1024 / (elapsedMs / 1000);
}

void NetworkMeter::Reset(Histories& histories) {
  previous_ = {};
  for (History* history : {&histories.DownloadHistory, &histories.UploadHistory}) {
    // Pushing Last() zeros overwrites every index below Last().
    for (int i = 0; i < history->Last(); ++i) history->Push(0);
  }
  PeakDownload = 0;
  PeakUpload = 0;
}

NetworkRates NetworkMeter::Tick(std::optional<ByteCounters> counters, std::uint64_t nowMs, int intervalMs,
                                Histories& histories) {
  // A timer that fired early still stands for a whole interval.
  double elapsedMs = intervalMs;
  if (previousTickMs_ && nowMs > *previousTickMs_)
    elapsedMs = std::max<double>(static_cast<double>(nowMs - *previousTickMs_), intervalMs);
  const bool hadPrevious = previousTickMs_.has_value();
  previousTickMs_ = nowMs;

  NetworkRates rates;
  if (counters && hadPrevious) {
    rates.download = RateKBps(previous_.received, counters->received, elapsedMs);
    rates.upload = RateKBps(previous_.sent, counters->sent, elapsedMs);
  }
  VisibleMaxUpload = PushRate(histories.UploadHistory, rates.upload);
  VisibleMaxDownload = PushRate(histories.DownloadHistory, rates.download);
  // A missing interface stores zeros, so the next reading's rate is 0 as well.
  previous_ = counters.value_or(ByteCounters{});

  // Rates below 1 KB/s never become a peak.
  if (rates.upload >= 1 && rates.upload > PeakUpload) PeakUpload = rates.upload;
  if (rates.download >= 1 && rates.download > PeakDownload) PeakDownload = rates.download;
  return rates;
}

}  // namespace monitor
