/*
 * Tests the CPU usage figure that clsCPUUsage derives from three fake system figures: the
 * processor count, the system time and the accumulated idle time. Each test builds a machine with
 * MachineWith and constructs the sampler on it, and that construction is the baseline the first
 * reading is measured from. It then moves the figures on, through Advance or by hand, and checks
 * CurrentCPUUsage. The cases cover load shares, rounding of the idle share, calls with no elapsed
 * time, a failing query of each kind and a processor count of zero.
 */
#include "monitor/cpu_usage.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace monitor {
namespace {

using platform::fake::FakeSystemFigures;

// Starts every figure at a fixed nonzero value, so only the later deltas decide the result; only
// the processor count differs between machines.
FakeSystemFigures MachineWith(std::uint8_t processors) {
  FakeSystemFigures system;
  system.basic = platform::BasicInformation{processors};
  system.timeOfDay = platform::TimeOfDayInformation{132'000'000'000'000'000};
  system.performance = platform::PerformanceInformation{5'000'000'000};
  return system;
}

// The expected figure is the same busyPercent that Advance spreads over the interval, whatever the
// processor count.
struct LoadCase {
  std::uint8_t processors;
  std::int64_t ms;
  int busyPercent;
};

class CpuUsageLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(CpuUsageLoadTest, MeasuresTheBusyShareOfAllProcessors) {
  const LoadCase& c = GetParam();
  FakeSystemFigures system = MachineWith(c.processors);
  clsCPUUsage usage(system);
  // The test relies on Advance moving both clock and idle time so that the interval's busy share
  // is exactly busyPercent.
  system.Advance(c.ms, c.busyPercent);
  EXPECT_EQ(usage.CurrentCPUUsage(), c.busyPercent);
}

// The rows cover 0 and 100 percent, one to eight processors and a sixty second interval.
INSTANTIATE_TEST_SUITE_P(Table, CpuUsageLoadTest,
                         testing::Values(LoadCase{1, 1000, 30}, LoadCase{1, 2000, 0}, LoadCase{1, 500, 100},
                                         LoadCase{2, 500, 75}, LoadCase{2, 2000, 50}, LoadCase{4, 60000, 13},
                                         LoadCase{8, 1000, 99}));

struct ShareCase {
  std::int64_t idleDelta;
  std::int64_t timeDelta;
  std::uint8_t processors;
  int expected;
};

class CpuUsageRoundingTest : public testing::TestWithParam<ShareCase> {};

TEST_P(CpuUsageRoundingTest, RoundsTheIdleShareToFourDecimalsThenToAWholePercentage) {
  const ShareCase& c = GetParam();
  FakeSystemFigures system = MachineWith(c.processors);
  clsCPUUsage usage(system);
  // Changing the figures directly, not through Advance, sets the idle and time deltas to exact
  // values.
  system.performance->idleTime += c.idleDelta;
  system.timeOfDay->systemTime += c.timeDelta;
  EXPECT_EQ(usage.CurrentCPUUsage(), c.expected);
}

// With one processor, 12600 idle in 100000 is a share of 0.126, so busy is 87.4 and shows as 87;
// with two processors 25004 idle over twice the time is 0.12502, kept as 0.1250, giving 88.
INSTANTIATE_TEST_SUITE_P(
    Table, CpuUsageRoundingTest,
    testing::Values(ShareCase{12500, 100000, 1, 88},  // 87.5 rounds up
                    ShareCase{12600, 100000, 1, 87},
                    // 0.12504 is 0.1250 at four decimals: 88, where the exact share gives 87.996 and 87
                    ShareCase{12504, 100000, 1, 88}, ShareCase{25004, 100000, 2, 88},
                    // more idle than elapsed (the samples are not taken at once) is left for the tick to clamp
                    ShareCase{110000, 100000, 1, -10},
                    // a clock set back gives a negative share and a figure above 100
                    ShareCase{10000, -100000, 1, 110}));

TEST(CpuUsage, RepeatsThePreviousAnswerWhenNoTimePassed) {
  FakeSystemFigures system = MachineWith(2);
  clsCPUUsage usage(system);
  system.Advance(1000, 40);
  ASSERT_EQ(usage.CurrentCPUUsage(), 40);
  system.performance->idleTime += 10'000'000;  // idle moved, the clock did not
  EXPECT_EQ(usage.CurrentCPUUsage(), 40);
  // A second call with still no elapsed time repeats 40 again, so the repeat does not wear off.
  EXPECT_EQ(usage.CurrentCPUUsage(), 40);
  // That sample still became the previous one, so the idle step is not
  // counted again.
  system.Advance(1000, 70);
  EXPECT_EQ(usage.CurrentCPUUsage(), 70);
}

// With no earlier answer to repeat, a reading with no elapsed time gives 0.
TEST(CpuUsage, AFirstCallWithoutElapsedTimeAnswersZero) {
  FakeSystemFigures system = MachineWith(1);
  clsCPUUsage usage(system);
  EXPECT_EQ(usage.CurrentCPUUsage(), 0);
}

// Names the one query made to fail; resetting the matching optional figure in the fake makes that
// query fail.
enum class Failing { Basic, TimeOfDay, Performance };

class CpuUsageFailureTest : public testing::TestWithParam<Failing> {};

TEST_P(CpuUsageFailureTest, AnswersZeroAndKeepsThePreviousSample) {
  FakeSystemFigures system = MachineWith(1);
  clsCPUUsage usage(system);
  system.Advance(1000, 20);
  ASSERT_EQ(usage.CurrentCPUUsage(), 20);

  system.Advance(1000, 60);
  // The copy is taken after the second Advance, so restoring it brings back that second's load of
  // 60 as well.
  const FakeSystemFigures healthy = system;
  switch (GetParam()) {
    case Failing::Basic: system.basic.reset(); break;
    case Failing::TimeOfDay: system.timeOfDay.reset(); break;
    case Failing::Performance: system.performance.reset(); break;
  }
  // Any single failed query makes the call answer 0.
  EXPECT_EQ(usage.CurrentCPUUsage(), 0);

  system = healthy;
  system.Advance(1000, 100);
  // Both seconds since the last good sample count: (60 + 100) / 2.
  EXPECT_EQ(usage.CurrentCPUUsage(), 80);
}

INSTANTIATE_TEST_SUITE_P(EachQuery, CpuUsageFailureTest,
                         testing::Values(Failing::Basic, Failing::TimeOfDay, Failing::Performance));

TEST(CpuUsage, AProcessorCountOfZeroCountsAsOne) {
  FakeSystemFigures system = MachineWith(1);
  clsCPUUsage usage(system);
  system.Advance(1000, 25);
  // The zero is set only after the baseline, so it reaches just the measured reading, which still
  // gives 25 as with one processor.
  system.basic->processorCount = 0;
  EXPECT_EQ(usage.CurrentCPUUsage(), 25);
}

}  // namespace
}  // namespace monitor
