/*
 * Sizes and shifts the sample buffers behind the graphs. Push moves the samples up one place and
 * writes index 0, and At reads with a bounds check. Histories::Dimension resizes all six buffers
 * from the graphs' widths through HistoryLast.
 */
#include "monitor/history.h"

#include <algorithm>

#include "common/numbers.h"

namespace monitor {

// A negative `last` is taken as 0, so the buffer always keeps at least one element for Push to
// write.
void History::Dimension(int last) { samples_.resize(static_cast<std::size_t>(std::max(last, 0)) + 1, 0); }

void History::Push(Sample value) {
  // The element at Last() is never written, so it is not part of the shift.
  if (Last() > 1) std::copy_backward(samples_.begin(), samples_.end() - 2, samples_.end() - 1);
  samples_.front() = value;
}

History::Sample History::At(int index) const {
  if (index < 0 || index > Last()) return 0;
  return samples_[static_cast<std::size_t>(index)];
}

int HistoryLast(int widthTwips) {
  // For example, 4500 twips gives 150 + 1 = 151, so the buffer holds indexes 0 to 151.
  return static_cast<int>(common::RoundHalfEven(widthTwips / 30.0 + 1));
}

void Histories::Dimension(int performanceWidthTwips, int networkWidthTwips) {
  const int performance = HistoryLast(performanceWidthTwips);
  for (History* history : {&CpuHistory, &MemoryHistory, &SwapHistory, &DiskHistory}) {
    history->Dimension(performance);
  }
  const int network = HistoryLast(networkWidthTwips);
  DownloadHistory.Dimension(network);
  UploadHistory.Dimension(network);
}

}  // namespace monitor
