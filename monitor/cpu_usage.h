#pragma once
// Total CPU usage from how much of the elapsed system time the processors
// spent idle between two samples.
#include <cstdint>

#include "platform/system_figures.h"

namespace monitor {

class clsCPUUsage {
 public:
  // Takes the first sample; when the system cannot be asked, the first
  // reading is measured from zero.
  explicit clsCPUUsage(platform::SystemFigures& system);

  // Usage in percent since the previous call (or construction), rounded to
  // the nearest whole percentage; not clamped, the caller keeps it in 0..100.
  // 0 when the system cannot be asked, and the previous sample then stays.
  // When no system time has passed since the previous sample there is
  // nothing to measure against, so the previous answer is repeated.
  int CurrentCPUUsage();

 private:
  platform::SystemFigures& system_;
  std::int64_t previousIdleTime_ = 0;    // 100-ns units
  std::int64_t previousSystemTime_ = 0;  // 100-ns units
  int previousUsage_ = 0;
};

}  // namespace monitor
