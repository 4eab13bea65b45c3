#include "monitor/cpu_counters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/numbers.h"
#include "common/product.h"
#include "ui/app.h"

namespace monitor {

namespace {

constexpr std::uint32_t kProcessorObjectIndex = 238;
constexpr std::uint32_t kProcessorTimeCounterIndex = 6;

}  // namespace

std::string CpuCounterPath(platform::PerfCounters& counters, int processor) {
  const std::string object = counters.LookupNameByIndex(kProcessorObjectIndex).value_or("");
  const std::string counter = counters.LookupNameByIndex(kProcessorTimeCounterIndex).value_or("");
  return "\\" + object + "(" + std::to_string(processor) + ")\\" + counter;
}

int CpuCounters::OpenCpuCounters() {
  const int count = std::clamp(static_cast<int>(system_.ProcessorCount()), 1, kMaxCpuBars);
  handles_ = {};
  query_ = counters_.OpenQuery();
  if (!query_) {
    ui::MsgBox("Windows performance service disabled or broken!", ui::mb::Critical | ui::mb::SetForeground,
               common::kProductName);
  }
  for (int n = 0; n < count && query_; ++n) {
    handles_[static_cast<std::size_t>(n)] = query_->AddCounter(CpuCounterPath(counters_, n)).value_or(0);
  }
  if (handles_[static_cast<std::size_t>(count - 1)] == 0) {
    ui::MsgBox("CPU usage query failed!", ui::mb::Information | ui::mb::SetForeground, common::kProductName);
  }
  return count;
}

void CpuCounters::CollectCpuCounters() {
  if (query_) query_->Collect();
}

int CpuCounters::ReadCpuCounter(int processor) {
  if (!query_ || processor < 0 || processor >= kMaxCpuBars) return 0;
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
