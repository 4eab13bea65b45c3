/*
 * Turns a millisecond tick count into hours, minutes and seconds, each with at least two digits.
 */
#include "monitor/uptime.h"

#include "common/numbers.h"

namespace monitor {

namespace {

std::string TwoDigits(std::uint64_t value) { return common::FormatNumber(static_cast<double>(value), "00"); }

}  // namespace

std::string UptimeText(std::uint64_t ticksMs) {
  const std::uint64_t seconds = ticksMs / 1000 % 60;
  const std::uint64_t totalMinutes = ticksMs / 60000;
  // 90061000 ms gives 1501 whole minutes and 1 second, which reads "25:01:01".
  return TwoDigits(totalMinutes / 60) + ":" + TwoDigits(totalMinutes % 60) + ":" + TwoDigits(seconds);
}

}  // namespace monitor
