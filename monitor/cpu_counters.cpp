#include "monitor/cpu_counters.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "common/numbers.h"
#include "common/product.h"
#include "ui/app.h"

namespace monitor {

namespace {

constexpr std::uint32_t kProcessorObjectIndex = 238;
constexpr std::uint32_t kProcessorTimeCounterIndex = 6;

// A processor's busy share between two readings of its times, 0..100.
int UsageBetween(const platform::ProcessorTimes& before, const platform::ProcessorTimes& after) {
  const double total = static_cast<double>((after.kernelTime - before.kernelTime) + (after.userTime - before.userTime));
  const double idle = static_cast<double>(after.idleTime - before.idleTime);
  if (!(total > 0)) return 0;
  return static_cast<int>(std::clamp(common::RoundHalfEven(100 * (total - idle) / total), 0.0, 100.0));
}

}  // namespace

std::string CpuCounterPath(platform::PerfCounters& counters, int processor) {
  const std::string object = counters.LookupNameByIndex(kProcessorObjectIndex).value_or("");
  const std::string counter = counters.LookupNameByIndex(kProcessorTimeCounterIndex).value_or("");
  return "\\" + object + "(" + std::to_string(processor) + ")\\" + counter;
}

int CpuCounters::OpenCpuCounters() {
  const int count = std::clamp(static_cast<int>(system_.ProcessorCount()), 1, kMaxCpuBars);
  handles_ = {};
  fromProcessorTimes_ = false;
  timesUsage_ = {};
  query_ = counters_.OpenQuery();
  for (int n = 0; n < count && query_; ++n) {
    handles_[static_cast<std::size_t>(n)] = query_->AddCounter(CpuCounterPath(counters_, n)).value_or(0);
  }
  if (handles_[static_cast<std::size_t>(count - 1)] != 0) return count;

  if (auto times = system_.QueryProcessorTimes()) {
    fromProcessorTimes_ = true;
    shown_ = static_cast<std::size_t>(count);
    lastTimes_ = std::move(*times);
    return count;
  }
  if (!query_) {
    ui::MsgBox("Windows performance service disabled or broken!", ui::mb::Critical | ui::mb::SetForeground,
               common::kProductName);
  }
  ui::MsgBox("CPU usage query failed!", ui::mb::Information | ui::mb::SetForeground, common::kProductName);
  return count;
}

void CpuCounters::CollectCpuCounters() {
  if (!fromProcessorTimes_) {
    // A failed collection is not traced: it would repeat every tick. Its
    // counters then read as missing, and the figures fall back on that.
    if (query_) static_cast<void>(query_->Collect());
    return;
  }
  timesUsage_ = {};
  auto times = system_.QueryProcessorTimes();
  if (!times) return;
  for (std::size_t n = 0; n < shown_ && n < times->size() && n < lastTimes_.size(); ++n) {
    timesUsage_[n] = UsageBetween(lastTimes_[n], (*times)[n]);
  }
  lastTimes_ = std::move(*times);
}

int CpuCounters::ReadCpuCounter(int processor) {
  if (processor < 0 || processor >= kMaxCpuBars) return 0;
  if (fromProcessorTimes_) return timesUsage_[static_cast<std::size_t>(processor)];
  if (!query_) return 0;
  const platform::CounterId handle = handles_[static_cast<std::size_t>(processor)];
  if (handle == 0) return 0;
  const auto value = query_->ReadDouble(handle);
  if (!value) return 0;
  // Through the two-decimal text first: 13.497 reads 13.50 and so 14, as the
  // figure the user could see would.
  const double rounded = common::RoundHalfEven(common::ParseNumber(common::FormatNumber(*value, "###.#0")).value_or(0));
  // A figure beyond a 16-bit percentage is no reading at all.
  if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max()) {
    return 0;
  }
  return static_cast<int>(rounded);
}

}  // namespace monitor
