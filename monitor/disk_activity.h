#pragma once
// Disk activity of the fixed drives: read and write operations per second,
// as a share of the busiest second seen since start.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/os.h"

namespace monitor {

// One fixed drive and what its last reading said.
struct DriveSample {
  std::string name;  // "C:"
  platform::DiskPerformance last;
  int readPercent = 0;
  int writePercent = 0;
  // The device does not know the request, or this process may not open it
  // (its rights do not change while it runs): it is not asked again until
  // the drives are listed anew.
  bool unsupported = false;
};

class DiskActivitySampler {
 public:
  // Both maximum rates start here, in operations per second.
  static constexpr std::int64_t kInitialMaxRate = 400;
  // The query time of a record that could not be read (-1 ms).
  static constexpr std::int64_t kFailedQueryTime = -10000;
  // The longest the tick waits for the disk counters to be switched on; the
  // helper usually ends within a second.
  static constexpr std::chrono::milliseconds kSwitchOnLimit{5000};

  DiskActivitySampler(platform::Drives& drives, platform::Os& os) : drives_(drives), os_(os) {}

  // Lists the fixed drives present now and resets both maxima; drives
  // attached later are not sampled.
  void InitDiskCounters();
  // The drive's performance record, or one with zero counts and
  // kFailedQueryTime when it cannot be read. The first refusal of the request
  // switches the disk counters on, once per run, so later ticks can read them.
  // A drive whose device does not know the request, or that this process may
  // not open, reads 0 from then on without being asked (opening a volume
  // costs more than the rest of the tick).
  platform::DiskPerformance QueryDiskPerformance(std::string_view driveName);
  // The activity 0..100 of drive i since its previous reading: the mean of its
  // read and write percentages. 0 for a reading that fails or no time passed.
  int DiskActivity(std::size_t i);

  const std::vector<DriveSample>& FixedDriveSamples() const { return samples_; }
  std::int64_t MaxReadRate() const { return maxReadRate_; }
  std::int64_t MaxWriteRate() const { return maxWriteRate_; }

 private:
  // Empty when the drive cannot be read.
  std::optional<platform::DiskPerformance> ReadRecord(std::string_view driveName, bool* unsupported = nullptr);

  platform::Drives& drives_;
  platform::Os& os_;
  std::vector<DriveSample> samples_;
  std::int64_t maxReadRate_ = kInitialMaxRate;
  std::int64_t maxWriteRate_ = kInitialMaxRate;
  bool countersSwitchedOn_ = false;
};

}  // namespace monitor
