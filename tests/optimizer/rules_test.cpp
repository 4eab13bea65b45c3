// The threshold and periodic rules, the ranges and the number boxes' filter.
#include "optimizer/rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using optimizer::OptimizerValues;
using optimizer::TickState;

// A machine with 8192 MB and the default values: threshold 512, amount 2048.
OptimizerValues Defaults() {
  // With 8192 MB, the threshold is 8192 / 16 = 512 and both amounts are 8192 / 4 = 2048; each test
  // changes only what it checks.
  return OptimizerValues{.thresholdMB = 8192 / 16, .amountMB = 8192 / 4, .cpuCondition = true, .cpuLimit = 5,
                         .periodicAmountMB = 8192 / 4, .intervalMinutes = 60};
}

TEST(ThresholdRuleTest, RunsAtOrBelowTheThresholdWhileQuietEnough) {
  struct Case {
    const char* what;
    TickState tick;
    bool cpuCondition;
    std::optional<std::int64_t> run;
  };
  // The rule fires at or below the threshold (512 yes, 513 no) and, while the CPU condition is on,
  // at or below the limit (5 yes, 6 no). A TickState left at its defaults allows a run, since the
  // first case sets only CPU and free memory and fires.
  const Case cases[] = {
      {"at the threshold", {.cpuUsage = 0, .freeMB = 512}, true, 2048},
      {"one MB above", {.cpuUsage = 0, .freeMB = 513}, true, std::nullopt},
      {"CPU at the limit", {.cpuUsage = 5, .freeMB = 100}, true, 2048},
      {"CPU above the limit", {.cpuUsage = 6, .freeMB = 100}, true, std::nullopt},
      {"CPU condition off", {.cpuUsage = 100, .freeMB = 100}, false, 2048},
      {"switch off", {.switchOn = false, .freeMB = 100}, true, std::nullopt},
      {"run in progress", {.running = true, .freeMB = 100}, true, std::nullopt},
      {"exit requested", {.exitRequested = true, .freeMB = 100}, true, std::nullopt},
  };
  for (const Case& c : cases) {
    OptimizerValues values = Defaults();
    values.cpuCondition = c.cpuCondition;
    EXPECT_EQ(optimizer::ThresholdCheck(values, c.tick), c.run) << c.what;
  }
}

// Free memory tick by tick (one tick every 2 s) and the ticks whose rule fired.
struct BackOffCase {
  const char* what;
  std::vector<std::int64_t> freeMB;
  std::vector<int> fired;
};

class ThresholdBackOffTest : public testing::TestWithParam<BackOffCase> {};

// After firing, the rule holds back until free memory has gone above the threshold and fallen
// again, or 300,000 ms have passed. Rising only to 512 does not count, and tick 150 is exactly
// 300,000 ms after tick 0.
TEST_P(ThresholdBackOffTest, FiresAgainOnlyAfterFreeMemoryRoseOrFiveMinutesPassed) {
  constexpr std::uint64_t kTickMs = 2000;
  optimizer::ThresholdRule rule;
  std::vector<int> fired;
  const std::vector<std::int64_t>& freeMB = GetParam().freeMB;
  for (std::size_t tick = 0; tick < freeMB.size(); ++tick) {
    const TickState state{.cpuUsage = 0, .freeMB = freeMB[tick]};
    // Times start at 1,000,000 ms rather than zero and step by 2,000 ms for each tick.
    if (const auto amount = rule.Check(Defaults(), state, 1'000'000 + tick * kTickMs)) {
      EXPECT_EQ(*amount, 2048);
      fired.push_back(static_cast<int>(tick));
    }
  }
  EXPECT_EQ(fired, GetParam().fired);
}

std::vector<std::int64_t> Repeated(std::int64_t freeMB, std::size_t ticks) { return std::vector<std::int64_t>(ticks, freeMB); }

// 150 ticks of 2 s are 5 minutes.
INSTANTIATE_TEST_SUITE_P(
    Table, ThresholdBackOffTest,
    testing::Values(BackOffCase{"StaysLowForTenTicks", Repeated(100, 10), {0}},
                    BackOffCase{"RisesAboveThenFalls", {100, 100, 513, 100, 100}, {0, 3}},
                    BackOffCase{"RisesOnlyToTheThreshold", {100, 512, 100}, {0}},
                    BackOffCase{"FiveMinutesPass", Repeated(100, 152), {0, 150}},
                    BackOffCase{"AlmostFiveMinutes", Repeated(100, 150), {0}},
                    BackOffCase{"NeverLow", Repeated(513, 5), {}}),
    [](const testing::TestParamInfo<BackOffCase>& info) { return std::string(info.param.what); });

// A tick blocked by a running run or by 50 % CPU does not start the hold-back, so the first tick
// that can run, at 4,000 ms, still fires.
TEST(ThresholdBackOffTest, ATickThatCouldNotRunDoesNotHoldTheRuleBack) {
  optimizer::ThresholdRule rule;
  EXPECT_EQ(rule.Check(Defaults(), TickState{.running = true, .freeMB = 100}, 0), std::nullopt);
  EXPECT_EQ(rule.Check(Defaults(), TickState{.cpuUsage = 50, .freeMB = 100}, 2000), std::nullopt);
  EXPECT_EQ(rule.Check(Defaults(), TickState{.cpuUsage = 0, .freeMB = 100}, 4000), 2048);
}

// The last argument is the length of the timer tick in milliseconds. 54 x 65,535 = 3,538,890 ms is
// short of 3,600,000, and 55 ticks make 3,604,425, so the 55th fires.
TEST(PeriodicRuleTest, CountsRealMinutesNotTimerTicks) {
  OptimizerValues values = Defaults();
  values.cpuCondition = false;
  values.intervalMinutes = 60;
  optimizer::PeriodicRule rule;
  // A timer of 65,535 ms: the 55th tick is the first at or past 60 minutes.
  int firstRun = 0;
  for (int tick = 1; tick <= 60 && firstRun == 0; ++tick) {
    // 0 is the free memory, so a 2048 MB amount is always above it; the lambda is the CPU reading.
    if (rule.Tick(values, 0, [] { return 0; }, 65'535)) firstRun = tick;
  }
  EXPECT_EQ(firstRun, 55);
  // Ticks of a one-minute timer: exactly the sixtieth.
  for (int tick = 1; tick < 60; ++tick) EXPECT_EQ(rule.Tick(values, 0, [] { return 0; }, 60'000), std::nullopt);
  EXPECT_EQ(rule.Tick(values, 0, [] { return 0; }, 60'000), 2048);
}

// Without a length, each tick counts as one minute, so an interval of 3 completes on the third
// tick. It fires when the amount is at least the free memory, and only when CPU is strictly below
// the limit: 4 fires, 5 does not, unlike the threshold rule.
TEST(PeriodicRuleTest, FiresWhenTheIntervalIsCompleteAndOnlyBelowTheCpuLimit) {
  struct Case {
    const char* what;
    std::int64_t freeMB;
    bool cpuCondition;
    int cpu;
    std::optional<std::int64_t> run;
  };
  const Case cases[] = {
      {"amount above free", 1000, true, 0, 2048},
      {"amount equal to free", 2048, true, 0, 2048},  // the run itself then finds nothing to do
      {"amount below free", 2049, true, 0, std::nullopt},
      {"CPU at the limit", 1000, true, 5, std::nullopt},
      {"CPU below the limit", 1000, true, 4, 2048},
      {"CPU condition off", 1000, false, 100, 2048},
  };
  for (const Case& c : cases) {
    OptimizerValues values = Defaults();
    values.cpuCondition = c.cpuCondition;
    values.intervalMinutes = 3;
    optimizer::PeriodicRule rule;
    int readings = 0;
    // The comma operator counts the reading, then yields the case's CPU figure.
    const auto read = [&] { return ++readings, c.cpu; };
    EXPECT_EQ(rule.Tick(values, c.freeMB, read), std::nullopt) << c.what;
    EXPECT_EQ(rule.Tick(values, c.freeMB, read), std::nullopt) << c.what;
    EXPECT_EQ(rule.Tick(values, c.freeMB, read), c.run) << c.what;
    // The minute counter goes back to zero whenever the interval completes, whether or not the run
    // fired.
    EXPECT_EQ(rule.MinuteCounter(), 0) << c.what;
    EXPECT_LE(readings, 1) << "a fresh reading only when the interval is complete";
  }
}

TEST(PeriodicRuleTest, IntervalOfOneFiresEveryTickAndALoweredIntervalFiresAtOnce) {
  OptimizerValues values = Defaults();
  values.cpuCondition = false;
  values.intervalMinutes = 1;
  optimizer::PeriodicRule rule;
  for (int tick = 0; tick < 3; ++tick) EXPECT_EQ(rule.Tick(values, 0, [] { return 0; }), 2048);

  values.intervalMinutes = 10;
  // Seven one-minute ticks pass under an interval of 10; lowering it to 5 finds 7 minutes already
  // counted, so the next tick fires and resets the counter.
  for (int tick = 0; tick < 7; ++tick) EXPECT_EQ(rule.Tick(values, 0, [] { return 0; }), std::nullopt);
  values.intervalMinutes = 5;  // already passed
  EXPECT_EQ(rule.Tick(values, 0, [] { return 0; }), 2048);
  EXPECT_EQ(rule.MinuteCounter(), 0);
}

TEST(OptimizerRangesTest, FollowTheMachinesMemoryBeyond16Bits) {
  // With 65,536 MB, every limit follows the total beyond 16 bits: the threshold ends one below the
  // total, and both amounts end at it.
  const optimizer::OptimizerRanges ranges = optimizer::OptimizerRangesFor(65'536);
  EXPECT_EQ(ranges.threshold.low, 0);
  EXPECT_EQ(ranges.threshold.high, 65'535);
  EXPECT_EQ(ranges.amount.low, 1);
  EXPECT_EQ(ranges.amount.high, 65'536);
  EXPECT_EQ(ranges.periodicAmount.high, 65'536);
  EXPECT_EQ(ranges.cpuLimit.low, 1);
  EXPECT_EQ(ranges.cpuLimit.high, 99);
  EXPECT_EQ(ranges.interval.high, 60);
}

TEST(NumberBoxTest, OnlyDigitsBackspaceAndEnterGetThrough) {
  using optimizer::KeyVerdict;
  struct Case {
    int key;
    KeyVerdict verdict;
  };
  // Digits and backspace (8) are accepted, Enter (13) is left to the box, and every other key
  // tested, including minus, dot and space, is discarded.
  for (const Case c : {Case{'0', KeyVerdict::Accept}, Case{'9', KeyVerdict::Accept}, Case{8, KeyVerdict::Accept},
                       Case{13, KeyVerdict::Leave}, Case{'a', KeyVerdict::Discard}, Case{'-', KeyVerdict::Discard},
                       Case{'.', KeyVerdict::Discard}, Case{' ', KeyVerdict::Discard}}) {
    EXPECT_EQ(optimizer::FilterNumberKey(c.key), c.verdict) << c.key;
  }
}

TEST(NumberBoxTest, TextOutsideTheSpinRangeIsRefused) {
  const optimizer::OptimizerRanges ranges = optimizer::OptimizerRangesFor(8192);
  struct Case {
    const char* text;
    optimizer::SpinRange range;
    std::optional<std::int64_t> value;
  };
  // Empty text counts as 0. A figure that overflows, or that is outside the range, gives nothing:
  // 8192 passes for the amount but is above the threshold's 8191, and 61 is above the interval's
  // 60.
  const Case cases[] = {
      {"0", ranges.amount, std::nullopt},  // the amount starts at 1
      {"0", ranges.threshold, 0},
      {"", ranges.threshold, 0},
      {"8192", ranges.amount, 8192},
      {"8192", ranges.threshold, std::nullopt},
      {"61", ranges.interval, std::nullopt},
      {"99999999999999999999999", ranges.amount, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(optimizer::AcceptedValue(c.text, c.range), c.value) << c.text;
}

TEST(RunAmountTest, TheBoxsTextIsKeptWithinItsRange) {
  constexpr std::int64_t kTotal = 8192;
  // Each text is read and pulled into 1 to total. "12,5" and "4096.5" keep their leading whole
  // number, spaces around a figure are allowed, negative or unreadable text gives 1, and a
  // too-large figure gives the total.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"0", 1},          {"1", 1},         {"8192", kTotal}, {"8193", kTotal},
      {"20000000", kTotal}, {"1e13", 1},   {"abc", 1},       {"", 1},
      {" 12 ", 12},      {"-5", 1},        {"99999999999999999999", kTotal},
      {"12,5", 12},      {"NaN", 1},       {"4096.5", 4096},
  };
  for (const auto& [text, amount] : cases) EXPECT_EQ(optimizer::RunAmountFromText(text, kTotal), amount) << text;
  EXPECT_EQ(optimizer::RunAmountFromText("500", 0), 1) << "no memory figure: the least amount";
}

TEST(QuickAmountsTest, AnEighthAQuarterAHalfAndThreeRoundedQuarters) {
  struct Case {
    std::int64_t totalMB;
    std::array<std::int64_t, 4> amounts;
  };
  // The eighth, quarter and half are rounded half to even, and the last figure is three times the
  // rounded quarter.
  const Case cases[] = {
      {1023, {128, 256, 512, 768}},  // 127.875, 255.75, 511.5 (to even: 512), 3 x 256
      {1000, {125, 250, 500, 750}},
      {1004, {126, 251, 502, 753}},  // 125.5 to even is 126
      {1002, {125, 250, 501, 750}},  // 125.25; 250.5 to even is 250, so 750, not 751.5
  };
  for (const Case& c : cases) EXPECT_EQ(optimizer::QuickAmountsMB(c.totalMB), c.amounts) << c.totalMB;
}

}  // namespace
