#pragma once
// Performance counters through the performance data helper (PDH).
#include "platform/perf_counters.h"

namespace platform::win32 {

class Win32PerfCounters final : public PerfCounters {
 public:
  std::unique_ptr<CounterQuery> OpenQuery() override;
  std::optional<std::string> LookupNameByIndex(std::uint32_t index) override;
};

}  // namespace platform::win32
