/*
 * Checks CpuCounters against a fake machine. The counter path is built from the machine's
 * localized counter names. OpenCpuCounters adds one per-processor counter for each shown bar,
 * CollectCpuCounters samples them, and ReadCpuCounter turns one processor's value into a whole
 * percentage. Calls go in that order, and a read before opening, out of range or from a missing
 * counter gives 0. When the counters cannot be used but the fake's processor times are set,
 * readings come from the change in those times between collects and no box appears; without the
 * times, the same breakages put up the message boxes checked below.
 */
#include "monitor/cpu_counters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

namespace monitor {
namespace {

using platform::fake::FakeMachine;

// The English counter path for one processor, which is also the key the fake's counter values are
// stored under.
std::string EnglishPath(int processor) { return "\\Processor(" + std::to_string(processor) + ")\\% Processor Time"; }

TEST(CpuCounterPath, IsBuiltFromTheLocalizedNames) {
  FakeMachine machine;
  // With the fake's default names, the path comes out in English.
  EXPECT_EQ(CpuCounterPath(machine.counters, 0), "\\Processor(0)\\% Processor Time");
  // Name indices 238 and 6 supply the object part and the counter part of the path.
  machine.counters.names = {{238, "Prozessor"}, {6, "Prozessorzeit (%)"}};
  EXPECT_EQ(CpuCounterPath(machine.counters, 3), "\\Prozessor(3)\\Prozessorzeit (%)");
  machine.counters.names.erase(238);
  // With 238's name gone, that part of the path is left empty instead of failing.
  EXPECT_EQ(CpuCounterPath(machine.counters, 1), "\\(1)\\Prozessorzeit (%)");
}

// A machine whose counters can all be added, so no message box appears.
void AddCounters(FakeMachine& machine, unsigned processors) {
  machine.system.processorCount = processors;
  // Values exist for eight processors, 10 for the first up to 80 for the eighth, whatever count is
  // reported, so each reading shows which counter it came from.
  for (int n = 0; n < 8; ++n) machine.counters.values[EnglishPath(n)] = 10.0 * (n + 1);
}

struct CountCase {
  unsigned reported;
  int shown;
};

class OpenCpuCountersTest : public testing::TestWithParam<CountCase> {};

TEST_P(OpenCpuCountersTest, AddsOneCounterPerShownProcessor) {
  FakeMachine machine;
  AddCounters(machine, GetParam().reported);
  CpuCounters counters(machine.counters, machine.system);
  const int shown = GetParam().shown;
  // Open returns the number of bars shown and adds exactly those processors' paths, in order.
  ASSERT_EQ(counters.OpenCpuCounters(), shown);

  std::vector<std::string> expected;
  for (int n = 0; n < shown; ++n) expected.push_back(EnglishPath(n));
  EXPECT_EQ(machine.counters.added, expected);
  counters.CollectCpuCounters();
  EXPECT_EQ(machine.counters.collects, 1);
  for (int n = 0; n < shown; ++n) EXPECT_EQ(counters.ReadCpuCounter(n), 10 * (n + 1)) << n;
  // Bars past the shown count read 0, although the fake has values for them.
  for (int n = shown; n < kMaxCpuBars; ++n) EXPECT_EQ(counters.ReadCpuCounter(n), 0) << n;
}

// Eight reported processors give four bars, and a reported count of 0 still gives one.
INSTANTIATE_TEST_SUITE_P(Table, OpenCpuCountersTest,
                         testing::Values(CountCase{1, 1}, CountCase{2, 2}, CountCase{3, 3}, CountCase{4, 4},
                                         CountCase{8, 4}, CountCase{0, 1}));

struct ReadCase {
  double value;
  int expected;
};

class ReadCpuCounterTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadCpuCounterTest, RoundsTheTwoDecimalFigureHalfToEven) {
  FakeMachine machine;
  AddCounters(machine, 1);
  machine.counters.values[EnglishPath(0)] = GetParam().value;
  CpuCounters counters(machine.counters, machine.system);
  counters.OpenCpuCounters();
  EXPECT_EQ(counters.ReadCpuCounter(0), GetParam().expected) << GetParam().value;
}

// 12.5 gives 12 and 13.5 gives 14 under half to even. 13.494 writes as 13.49 and gives 13. Values
// of ±40000 read 0.
INSTANTIATE_TEST_SUITE_P(Table, ReadCpuCounterTest,
                         testing::Values(ReadCase{0, 0}, ReadCase{12.5, 12}, ReadCase{13.5, 14}, ReadCase{12.4, 12},
                                         ReadCase{12.51, 13}, ReadCase{100, 100},
                                         // the two-decimal text decides: 13.497 reads 13.50, 12.496 reads 12.50
                                         ReadCase{13.497, 14}, ReadCase{12.496, 12}, ReadCase{13.494, 13},
                                         ReadCase{99.995, 100},
                                         // beyond a 16-bit figure there is no reading
                                         ReadCase{40000, 0}, ReadCase{-40000, 0}));

TEST(ReadCpuCounter, AnUnreadableCounterReadsZero) {
  FakeMachine machine;
  AddCounters(machine, 2);
  CpuCounters counters(machine.counters, machine.system);
  ASSERT_EQ(counters.OpenCpuCounters(), 2);
  // Removing processor 1's value after opening leaves processor 0 readable. Indices -1 and
  // kMaxCpuBars lie outside the bars and read 0.
  machine.counters.values.erase(EnglishPath(1));
  EXPECT_EQ(counters.ReadCpuCounter(0), 10);
  EXPECT_EQ(counters.ReadCpuCounter(1), 0);
  EXPECT_EQ(counters.ReadCpuCounter(-1), 0);
  EXPECT_EQ(counters.ReadCpuCounter(kMaxCpuBars), 0);
}

TEST(ReadCpuCounter, ReadsZeroBeforeTheCountersAreOpened) {
  FakeMachine machine;
  AddCounters(machine, 1);
  CpuCounters counters(machine.counters, machine.system);
  // Collecting before opening never reaches the counters.
  counters.CollectCpuCounters();
  EXPECT_EQ(machine.counters.collects, 0);
  EXPECT_EQ(counters.ReadCpuCounter(0), 0);
}

// These are the styles and texts the boxes must carry; the title is checked separately in the
// test.
constexpr unsigned kBrokenStyle = ui::mb::Critical | ui::mb::SetForeground;
constexpr unsigned kFailedStyle = ui::mb::Information | ui::mb::SetForeground;
constexpr const char* kBroken = "Windows performance service disabled or broken!";
constexpr const char* kFailed = "CPU usage query failed!";

struct TroubleCase {
  const char* name;
  void (*breakMachine)(FakeMachine&);
  std::vector<std::pair<std::string, unsigned>> boxes;  // text and style, in order
  std::vector<int> readings;                             // processors 0 and 1
};

class OpenCpuCountersTroubleTest : public testing::TestWithParam<TroubleCase> {};

TEST_P(OpenCpuCountersTroubleTest, TellsTheUserAndGoesOn) {
  // The backend exists before the counters are opened, so any boxes they put up are recorded on
  // it.
  ui::headless::HeadlessBackend backend;
  FakeMachine machine;
  AddCounters(machine, 2);
  GetParam().breakMachine(machine);
  CpuCounters counters(machine.counters, machine.system);
  // Open still reports both processors' bars when the counters are broken; trouble is told through
  // boxes, not through the return value.
  EXPECT_EQ(counters.OpenCpuCounters(), 2);

  std::vector<std::pair<std::string, unsigned>> boxes;
  for (const ui::headless::ShownBox& box : backend.ShownBoxes()) {
    EXPECT_EQ(box.title, "Quillon Manager");
    boxes.emplace_back(box.text, box.style);
  }
  EXPECT_EQ(boxes, GetParam().boxes);
  counters.CollectCpuCounters();
  EXPECT_EQ((std::vector<int>{counters.ReadCpuCounter(0), counters.ReadCpuCounter(1)}), GetParam().readings);
}

// A broken service shows both boxes. A missing last counter or unknown names show only the failure
// box. A missing first counter shows none and just reads 0 for that processor.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenCpuCountersTroubleTest,
    testing::Values(
        TroubleCase{"AllWell", [](FakeMachine&) {}, {}, {10, 20}},
        TroubleCase{"ServiceBroken", [](FakeMachine& m) { m.counters.serviceWorks = false; },
                    {{kBroken, kBrokenStyle}, {kFailed, kFailedStyle}}, {0, 0}},
        TroubleCase{"LastCounterMissing", [](FakeMachine& m) { m.counters.values.erase(EnglishPath(1)); },
                    {{kFailed, kFailedStyle}}, {10, 0}},
        // only the last processor's counter is checked
        TroubleCase{"FirstCounterMissing", [](FakeMachine& m) { m.counters.values.erase(EnglishPath(0)); }, {},
                    {0, 20}},
        TroubleCase{"NamesUnknown", [](FakeMachine& m) { m.counters.names.clear(); }, {{kFailed, kFailedStyle}},
                    {0, 0}}),
    [](const testing::TestParamInfo<TroubleCase>& info) { return std::string(info.param.name); });

// Processor times in 100-ns units: idle, kernel (with the idle) and user.
platform::ProcessorTimes Times(std::int64_t idle, std::int64_t kernel, std::int64_t user) {
  // Kernel time includes idle, so busy is kernel plus user minus idle, taken over the change since
  // the last collect. From zero, 875 + 125 - 750 = 250 of 1000, which is 25%.
  return platform::ProcessorTimes{idle, kernel, user};
}

struct StandInCase {
  const char* name;
  void (*breakCounters)(FakeMachine&);
};

class ProcessorTimesStandInTest : public testing::TestWithParam<StandInCase> {};

TEST_P(ProcessorTimesStandInTest, ReadsTheProcessorTimesWithoutBotheringTheUser) {
  ui::headless::HeadlessBackend backend;
  FakeMachine machine;
  AddCounters(machine, 3);
  GetParam().breakCounters(machine);
  // These times, present when the counters are opened, are the baseline the first collect measures
  // from.
  machine.system.processorTimes = {{Times(0, 0, 0), Times(0, 0, 0), Times(0, 0, 0), Times(0, 0, 0)}};
  CpuCounters counters(machine.counters, machine.system);
  ASSERT_EQ(counters.OpenCpuCounters(), 3);
  EXPECT_TRUE(backend.ShownBoxes().empty());

  // A quarter busy (half of it in the kernel), all busy, idle; the fourth
  // processor has no bar.
  machine.system.processorTimes = {
      {Times(750, 875, 125), Times(0, 400, 600), Times(1000, 1000, 0), Times(0, 0, 1000)}};
  counters.CollectCpuCounters();
  // Processor 1 has 400 + 600 with no idle, so 100%. Processor 2 is all idle, so 0. Index 3 reads
  // 0 because only three bars were opened.
  EXPECT_EQ((std::vector<int>{counters.ReadCpuCounter(0), counters.ReadCpuCounter(1), counters.ReadCpuCounter(2),
                              counters.ReadCpuCounter(3)}),
            (std::vector<int>{25, 100, 0, 0}));

  // No time passed: nothing was busy.
  counters.CollectCpuCounters();
  EXPECT_EQ(counters.ReadCpuCounter(1), 0);

  // Times that cannot be read give 0 until they can again.
  machine.system.processorTimes = std::nullopt;
  counters.CollectCpuCounters();
  EXPECT_EQ(counters.ReadCpuCounter(0), 0);
  machine.system.processorTimes = {
      {Times(1250, 1875, 125), Times(0, 400, 600), Times(1000, 1000, 0), Times(0, 0, 1000)}};
  counters.CollectCpuCounters();
  // From the last times read, 750/875/125, to 1250/1875/125: idle rises 500 and kernel 1000 with
  // no user time, so 500 of 1000 is busy, giving 50%.
  EXPECT_EQ(counters.ReadCpuCounter(0), 50) << "measured from the last times that were read";
  EXPECT_EQ(machine.counters.collects, 0) << "the counters are no longer asked";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProcessorTimesStandInTest,
    testing::Values(StandInCase{"ServiceBroken", [](FakeMachine& m) { m.counters.serviceWorks = false; }},
                    StandInCase{"NoPerProcessorCounters", [](FakeMachine& m) { m.counters.values.clear(); }},
                    StandInCase{"NamesUnknown", [](FakeMachine& m) { m.counters.names.clear(); }}),
    [](const testing::TestParamInfo<StandInCase>& info) { return std::string(info.param.name); });

TEST(ProcessorTimesStandIn, TheCountersComeFirstWhenTheyWork) {
  ui::headless::HeadlessBackend backend;
  FakeMachine machine;
  AddCounters(machine, 2);
  machine.system.processorTimes = {{Times(0, 0, 0), Times(0, 0, 0)}};
  CpuCounters counters(machine.counters, machine.system);
  ASSERT_EQ(counters.OpenCpuCounters(), 2);
  // These times alone would read 100% busy, yet the readings are the counters' 10 and 20, so
  // working counters take precedence.
  machine.system.processorTimes = {{Times(0, 1000, 0), Times(0, 1000, 0)}};
  counters.CollectCpuCounters();
  EXPECT_EQ((std::vector<int>{counters.ReadCpuCounter(0), counters.ReadCpuCounter(1)}), (std::vector<int>{10, 20}));
}

}  // namespace
}  // namespace monitor
