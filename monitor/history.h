#pragma once
// The recent past behind the graphs: index 0 holds the newest sample, and a
// buffer dimensioned to L holds the indexes 0 to L. A push never writes index
// L, so a graph shows L samples.
#include <cstdint>
#include <vector>

namespace monitor {

class History {
 public:
  using Sample = std::int32_t;

  // Indexes 0 to `last`, all 0.
  explicit History(int last = 0) { Dimension(last); }

  int Last() const { return static_cast<int>(samples_.size()) - 1; }
  // Keeps every value at its index: growing adds zeros past the oldest
  // sample, shrinking drops the oldest ones.
  void Dimension(int last);
  // Moves every sample one place up (the one at L - 1 falls off) and stores
  // `value` at index 0.
  void Push(Sample value);
  // 0 outside 0..Last(), so a reader one past the end draws nothing wrong.
  Sample At(int index) const;

 private:
  std::vector<Sample> samples_;
};

// The last index for a graph `widthTwips` wide: one sample every 30 twips.
int HistoryLast(int widthTwips);

// The buffers Form5 fills every tick. Memory and swap hold MB, so 32 bits
// carry any machine's size.
struct Histories {
  History CpuHistory;       // percent
  History MemoryHistory;    // MB used
  History SwapHistory;      // MB used
  History DiskHistory;      // percent
  History DownloadHistory;  // KB/s
  History UploadHistory;    // KB/s

  // Sizes the performance buffers for the CPU graph's width and the network
  // buffers for the network graph's width, keeping every value.
  void Dimension(int performanceWidthTwips, int networkWidthTwips);
};

}  // namespace monitor
