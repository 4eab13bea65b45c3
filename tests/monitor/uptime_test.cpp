/*
 * Checks that UptimeText turns a millisecond tick count into hours:minutes:seconds. Seconds are
 * cut, not rounded, and hours go on counting past a day, past 32,767 minutes and past 2^32 ms.
 */
#include "monitor/uptime.h"

#include <gtest/gtest.h>

namespace monitor {
namespace {

// Durations in milliseconds, the unit UptimeText takes.
constexpr std::uint64_t kMinute = 60'000;
constexpr std::uint64_t kHour = 60 * kMinute;
constexpr std::uint64_t kDay = 24 * kHour;

struct UptimeCase {
  std::uint64_t ticksMs;
  const char* expected;
};

class UptimeTextTest : public testing::TestWithParam<UptimeCase> {};

TEST_P(UptimeTextTest, ShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(UptimeText(GetParam().ticksMs), GetParam().expected) << GetParam().ticksMs;
}

// 4'294'967'296 ms is 4'294'967 whole seconds. 1193 hours take up 4'294'800 of them, and the other
// 167 seconds are 2:47.
INSTANTIATE_TEST_SUITE_P(
    Table, UptimeTextTest,
    testing::Values(UptimeCase{0, "00:00:00"}, UptimeCase{999, "00:00:00"},
                    UptimeCase{59 * kMinute + 59'600, "00:59:59"},  // seconds are cut, not rounded
                    UptimeCase{26 * kHour + 5 * kMinute + 3000, "26:05:03"}, UptimeCase{100 * kHour, "100:00:00"},
                    // past 32,767 minutes the hours keep counting
                    UptimeCase{32'767 * kMinute, "546:07:00"}, UptimeCase{32'768 * kMinute, "546:08:00"},
                    UptimeCase{40 * kDay + 1000, "960:00:01"},
                    // past 2^32 ms, where a 32-bit tick count wraps
                    UptimeCase{4'294'967'296ull, "1193:02:47"}, UptimeCase{365 * kDay, "8760:00:00"}));

}  // namespace
}  // namespace monitor
