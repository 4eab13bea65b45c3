#include "monitor/disk_activity.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/debug_log.h"
#include "common/numbers.h"

namespace monitor {

namespace {

constexpr double kUnitsPerMs = 10000.0;  // 100-ns units

double Rounded(double value) { return common::RoundHalfEven(value); }

// Operations per second between two counts, a fixed-point figure with four
// decimals. The counts are unsigned 32-bit and the difference is taken modulo
// 2^32, so a counter that wrapped still counts forward.
double RatePerSecond(std::uint32_t now, std::uint32_t before, double elapsedMs) {
  const std::uint32_t operations = now - before;
  return Rounded(operations / elapsedMs * 1000.0 * 10000.0) / 10000.0;
}

// The rate as a percentage of the busiest rate seen, which grows with it.
int PercentOfMax(double rate, std::int64_t& maxRate) {
  if (static_cast<double>(maxRate) < rate) maxRate = static_cast<std::int64_t>(Rounded(rate));
  return static_cast<int>(std::min(100.0, Rounded(100.0 / static_cast<double>(maxRate) * rate)));
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

void DiskActivitySampler::InitDiskCounters() {
  maxReadRate_ = kInitialMaxRate;
  maxWriteRate_ = kInitialMaxRate;
  samples_.clear();
  for (const std::string& root : drives_.LogicalDriveStrings()) {
    if (root.empty() || drives_.DriveTypeOf(root) != platform::DriveType::Fixed) continue;
    samples_.push_back(DriveSample{root.substr(0, 1) + ":", {}, 0, 0, false});
  }
}

std::optional<platform::DiskPerformance> DiskActivitySampler::ReadRecord(std::string_view driveName,
                                                                         bool* unsupported) {
  const platform::DiskPerformanceResult result = drives_.QueryDiskPerformance(UpperCase(driveName));
  const bool refused = result.status == platform::DiskQueryStatus::RequestFailed ||
                       result.status == platform::DiskQueryStatus::NotSupported;
  if (unsupported && (result.status == platform::DiskQueryStatus::NotSupported ||
                      result.status == platform::DiskQueryStatus::AccessDenied))
    *unsupported = true;
  if (refused && !countersSwitchedOn_) {
    // The request is refused while the disk counters are off. Switching them on
    // takes a helper program and blocks the tick until it ends, so it is tried
    // once per run, waited for only so long, and started by its full path so no
    // other program of that name can stand in.
    countersSwitchedOn_ = true;
    // Refused, the disk figure stays at zero, as on a system without counters.
    common::Traced(os_.RunHiddenAndWait(os_.SystemFolder() + "diskperf.exe", "-y", kSwitchOnLimit),
                   "switching the disk counters on");
  }
  if (result.status != platform::DiskQueryStatus::Ok) return std::nullopt;
  return result.record;
}

platform::DiskPerformance DiskActivitySampler::QueryDiskPerformance(std::string_view driveName) {
  return ReadRecord(driveName).value_or(platform::DiskPerformance{0, 0, kFailedQueryTime});
}

int DiskActivitySampler::DiskActivity(std::size_t i) {
  if (i >= samples_.size()) return 0;
  DriveSample& sample = samples_[i];
  sample.readPercent = 0;
  sample.writePercent = 0;
  if (sample.unsupported) return 0;
  // A failed reading is not kept, so the next good one measures from the last
  // good one.
  const auto record = ReadRecord(sample.name, &sample.unsupported);
  if (!record) return 0;

  const double elapsedMs = static_cast<double>(record->queryTime - sample.last.queryTime) / kUnitsPerMs;
  const platform::DiskPerformance before = sample.last;
  // A clock set back starts a new baseline.
  sample.last = *record;
  if (elapsedMs <= 0) return 0;

  sample.readPercent = PercentOfMax(RatePerSecond(record->readCount, before.readCount, elapsedMs), maxReadRate_);
  sample.writePercent = PercentOfMax(RatePerSecond(record->writeCount, before.writeCount, elapsedMs), maxWriteRate_);
  return static_cast<int>(Rounded((sample.readPercent + sample.writePercent) / 2.0));
}

}  // namespace monitor
