/*
 * Measures total CPU usage from two samples. Each call to CurrentCPUUsage subtracts the stored
 * idle time and system time from fresh readings and turns the idle share into a busy percentage.
 * It then makes the fresh readings the new baseline. The constructor lays the first baseline.
 */
#include "monitor/cpu_usage.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/numbers.h"

namespace monitor {

clsCPUUsage::clsCPUUsage(platform::SystemFigures& system) : system_(system) {
  const auto timeOfDay = system_.QueryTimeOfDay();
  const auto performance = system_.QueryPerformance();
  if (timeOfDay && performance) {
    previousIdleTime_ = performance->idleTime;
    previousSystemTime_ = timeOfDay->systemTime;
  }
}

int clsCPUUsage::CurrentCPUUsage() {
  const auto basic = system_.QueryBasicInformation();
  const auto timeOfDay = system_.QueryTimeOfDay();
  const auto performance = system_.QueryPerformance();
  if (!basic || !timeOfDay || !performance) return 0;

  const std::int64_t idleDelta = performance->idleTime - previousIdleTime_;
  const std::int64_t timeDelta = timeOfDay->systemTime - previousSystemTime_;
  if (timeDelta != 0) {
    // The idle share is a fixed-point figure with four decimals; keeping that
    // step decides the whole percentage near the rounding edge.
    const double idleShare4 =
        common::RoundHalfEven(static_cast<double>(idleDelta) / static_cast<double>(timeDelta) * 10000.0);
    const int processors = std::max<int>(1, basic->processorCount);
    // The idle share is split across the processors, and adding 0.5 before flooring rounds half
    // up. With 2 processors, idle 15,000,000 over 10,000,000 gives idleShare4 15000, so 15000 /
    // 200 = 75 idle and floor(100.5 - 75) = 25.
    const double usage = std::floor(100.5 - idleShare4 / (100.0 * processors));
    previousUsage_ = static_cast<int>(std::clamp(usage, double{INT_MIN}, double{INT_MAX}));
  }
  previousIdleTime_ = performance->idleTime;
  previousSystemTime_ = timeOfDay->systemTime;
  return previousUsage_;
}

}  // namespace monitor
