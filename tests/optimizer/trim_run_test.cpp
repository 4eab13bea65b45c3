// The trimming commands on a scripted machine: what a run measures on
// either side of the trim, how a stop cuts it short, the report's lines,
// and one run at a time off the user-interface thread.
#include "optimizer/trim_command.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

namespace optimizer {
namespace {

// Bytes in one MB, to turn the machine's byte counts into the report's MB.
constexpr std::uint64_t kMB = 1024 * 1024;

class TrimRunTest : public ::testing::Test {
 protected:
  // Before a trim, 1000 MB are free; the trim raises that to 1600 MB, so each report shows a
  // difference, and the clock starts at 1,000,000 ms.
  TrimRunTest() {
    machine.system.memory->availPhys = 1000 * kMB;
    machine.system.performance->pageReadIos = 5000;
    machine.system.tickCount = 1'000'000;
    machine.trim.onTrim = [this] { machine.system.memory->availPhys = 1600 * kMB; };
  }
  // The reading a minute ago, `reads` page reads before the machine's count now.
  PagingReading MinuteAgo(std::uint32_t reads) const {
    // The reading is taken exactly 60,000 ms before the machine's clock, so `reads` over 60 s
    // gives reads / 60 a second.
    return {machine.system.performance->pageReadIos - reads, machine.system.tickCount - 60'000};
  }
  // Each minute passes on the machine's clock with `reads` page reads in it;
  // false (stopped) from the wait numbered `stopAt` on.
  TrimWait Minutes(std::vector<std::uint32_t> reads, std::size_t stopAt = 99) {
    // Each call counts in waits. From call number stopAt on, it returns false without moving the
    // clock; otherwise it advances the clock by the duration asked and adds that minute's reads.
    return [this, reads, stopAt](std::chrono::milliseconds duration, std::stop_token) {
      if (waits++ >= stopAt) return false;
      machine.system.tickCount += static_cast<std::uint64_t>(duration.count());
      machine.system.performance->pageReadIos += reads.at(waits - 1);
      return true;
    };
  }

  platform::fake::FakeMachine machine;
  std::size_t waits = 0;
};

// Before: 120 reads in 60 s is 2.0 a second; after: 1800 in the one minute waited is 30.0.
TEST_F(TrimRunTest, MeasuresFreeMemoryAroundTheTrimAndThePagingOfEachMinute) {
  const TrimReport report =
      MeasureTrim(TrimKind::WorkingSets, machine.system, machine.trim, MinuteAgo(120), Minutes({1800}), {});
  EXPECT_EQ(machine.trim.calls, std::vector<std::string>{"trim"});
  EXPECT_EQ(waits, 1u) << "only the minute after is waited for";
  EXPECT_EQ(report.freeBeforeMB, 1000u);
  EXPECT_EQ(report.freeAfterMB, 1600u);
  ASSERT_TRUE(report.faultsBefore && report.faultsAfter);
  EXPECT_DOUBLE_EQ(*report.faultsBefore, 2.0);
  EXPECT_DOUBLE_EQ(*report.faultsAfter, 30.0);
  EXPECT_EQ(report.sets.trimmed, 12);
}

TEST_F(TrimRunTest, ACountThatWrapsStillGivesItsRate) {
  machine.system.performance->pageReadIos = 540;
  // The count wraps: from 2^32 - 60 up to 540 is 60 + 540 = 600 reads in 60 s, which is 10.0 a
  // second.
  const PagingReading before{std::numeric_limits<std::uint32_t>::max() - 59, machine.system.tickCount - 60'000};
  const TrimReport report =
      MeasureTrim(TrimKind::StandbyList, machine.system, machine.trim, before, Minutes({60}), {});
  // The standby-list kind purges instead of trimming working sets.
  EXPECT_EQ(machine.trim.calls, std::vector<std::string>{"purge"});
  ASSERT_TRUE(report.faultsBefore && report.faultsAfter);
  EXPECT_DOUBLE_EQ(*report.faultsBefore, 10.0);
  EXPECT_DOUBLE_EQ(*report.faultsAfter, 1.0);
}

TEST_F(TrimRunTest, AStopBeforeTheRunStillTrims) {
  std::stop_source exit;
  exit.request_stop();
  // A stop already requested does not prevent the trim. The first wait returns false, so only the
  // minute after is lost.
  const TrimReport report = MeasureTrim(TrimKind::WorkingSets, machine.system, machine.trim, MinuteAgo(120),
                                        Minutes({}, 0), exit.get_token());
  EXPECT_EQ(machine.trim.calls, std::vector<std::string>{"trim"});
  EXPECT_EQ(report.freeAfterMB, 1600u);
}

TEST_F(TrimRunTest, AStopInTheMinuteAfterKeepsWhatWasMeasured) {
  const TrimReport report =
      MeasureTrim(TrimKind::WorkingSets, machine.system, machine.trim, MinuteAgo(120), Minutes({}, 0), {});
  EXPECT_EQ(machine.trim.calls.size(), 1u);
  EXPECT_EQ(report.freeAfterMB, 1600u);
  EXPECT_TRUE(report.faultsBefore);
  EXPECT_FALSE(report.faultsAfter);
}

TEST_F(TrimRunTest, WithoutAMinuteBeforeOnlyTheMinuteAfterIsCounted) {
  const TrimReport report =
      MeasureTrim(TrimKind::WorkingSets, machine.system, machine.trim, std::nullopt, Minutes({600}), {});
  EXPECT_FALSE(report.faultsBefore);
  ASSERT_TRUE(report.faultsAfter);
  EXPECT_DOUBLE_EQ(*report.faultsAfter, 10.0);
}

// Every two seconds for a minute and a half, the count going up by 6 a
// second: a reading every 6 s is kept, back to the one a minute old.
TEST_F(TrimRunTest, ThePagingWatchOpensTheMinuteBeforeWithTheNewestReadingAMinuteOld) {
  // It keeps readings and opens the minute before with the newest one at least 60 s old, or with
  // its first reading while it is younger than a minute; at 90 s that is the reading from 30 s, at
  // 5000 + 180.
  PagingWatch watch;
  EXPECT_FALSE(watch.MinuteBefore()) << "nothing read yet";
  const std::uint64_t start = machine.system.tickCount;
  for (std::uint64_t second = 0; second <= 90; second += 2) {
    machine.system.tickCount = start + second * 1000;
    machine.system.performance->pageReadIos = 5000 + static_cast<std::uint32_t>(second) * 6;
    watch.Sample(machine.system);
    if (second == 20) {
      ASSERT_TRUE(watch.MinuteBefore());
      // At 20 s, no reading is a minute old yet.
      EXPECT_EQ(watch.MinuteBefore()->tick, start) << "a young watch opens with its first reading";
    }
  }
  ASSERT_TRUE(watch.MinuteBefore());
  EXPECT_EQ(watch.MinuteBefore()->tick, start + 30'000);
  EXPECT_EQ(watch.MinuteBefore()->pageReads, 5000u + 30 * 6);
}

struct ReportCase {
  TrimKind kind;
  platform::PurgeOutcome purge;
  bool counted;
  std::string text;
};

class TrimReportTextTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(TrimReportTextTest, SaysWhatWasDoneAndWhatItCost) {
  const ReportCase& c = GetParam();
  TrimReport report;
  report.kind = c.kind;
  report.purge = c.purge;
  report.sets.trimmed = 7;
  report.freeBeforeMB = 1234;
  report.freeAfterMB = 2345;
  if (c.counted) {
    report.faultsBefore = 0.5;
    report.faultsAfter = 41.0;
  }
  // Default texts and separators give English lines with comma thousands and one decimal for each
  // rate; a missing rate reads "not counted".
  EXPECT_EQ(TrimReportText(report, i18n::LanguageTexts{}, common::NumberSeparators{}), c.text);
}

// The report's lines are joined with a carriage return.
constexpr const char* kFree = "\rFree memory (MB), before / after: 1,234 / 2,345";
constexpr const char* kFaults = "\rHard page faults per second, minute before / minute after: ";

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimReportTextTest,
    ::testing::Values(
        ReportCase{TrimKind::WorkingSets, platform::PurgeOutcome::Done, true,
                   std::string("Working sets emptied: 7 processes") + kFree + kFaults + "0.5 / 41.0"},
        ReportCase{TrimKind::StandbyList, platform::PurgeOutcome::Done, false,
                   std::string("The standby list was emptied.") + kFree + kFaults + "not counted / not counted"},
        ReportCase{TrimKind::StandbyList, platform::PurgeOutcome::NoPrivilege, true,
                   std::string("Purging the standby list needs administrator rights.") + kFree + kFaults +
                       "0.5 / 41.0"},
        ReportCase{TrimKind::StandbyList, platform::PurgeOutcome::Refused, true,
                   std::string("The system refused to purge the standby list.") + kFree + kFaults + "0.5 / 41.0"}));

TEST_F(TrimRunTest, WithoutPagingFiguresTheReportSaysSoInsteadOfZero) {
  // With performance figures absent, neither rate can be measured; both stay empty rather than
  // zero.
  machine.system.performance.reset();
  PagingWatch watch;
  watch.Sample(machine.system);
  const TrimReport report = MeasureTrim(TrimKind::WorkingSets, machine.system, machine.trim, watch.MinuteBefore(),
                                        [](std::chrono::milliseconds, std::stop_token) { return true; }, {});
  EXPECT_FALSE(report.faultsBefore);
  EXPECT_FALSE(report.faultsAfter);
}

class TrimCommandTest : public TrimRunTest {
 protected:
  // Each command waits one minute with 600 reads in it; user reports go to shown and rule reports
  // to ruleReports.
  TrimCommandTest() {
    command.Wait = Minutes({600});
    command.ShowReport = [this](const std::string& text) { shown.push_back(text); };
    command.OnRuleReport = [this](const std::string& text) { ruleReports.push_back(text); };
  }

  ui::headless::HeadlessBackend backend;
  i18n::LanguageTexts texts;
  TrimCommand command{machine.system, machine.trim, texts};
  std::vector<std::string> shown;
  std::vector<std::string> ruleReports;
};

TEST_F(TrimCommandTest, AUsersRunReportsWhenItsMinutesAreOver) {
  // The sampling ticks of the minute before: 60 page reads in it.
  command.WatchPaging();
  // Two samples a minute apart with 60 reads between them give 1.0 a second before; the 600 reads
  // of the minute after give 10.0.
  machine.system.tickCount += 60'000;
  machine.system.performance->pageReadIos += 60;
  command.WatchPaging();
  // Run returns true once started. The report only reaches ShowReport when the backend runs the
  // work posted to the user-interface thread.
  ASSERT_TRUE(command.Run(TrimKind::WorkingSets, true));
  ASSERT_TRUE(backend.RunPosted());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("1,000 / 1,600"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("1.0 / 10.0"), std::string::npos) << shown[0];
  EXPECT_TRUE(ruleReports.empty());
  EXPECT_FALSE(command.Running());
}

// The held gate keeps the run inside its minute. Destroying the command, as the program's exit
// does, ends the wait through the stop token, and the single trim done before the minute stays the
// only one.
TEST_F(TrimCommandTest, ATrimActsAtOnceAndAnExitInTheMinuteAfterKeepsIt) {
  platform::fake::CallGate minute;
  minute.Hold();
  auto trimming = std::make_unique<TrimCommand>(machine.system, machine.trim, texts);
  trimming->Wait = [&minute](std::chrono::milliseconds, std::stop_token stop) {
    // The wait passes only if the gate opens; a stop request makes it return false.
    return platform::fake::CallGate::Call(minute, std::move(stop)).Passed();
  };
  ASSERT_TRUE(trimming->Run(TrimKind::WorkingSets, true));
  ASSERT_TRUE(minute.WaitForCaller()) << "the run waits out a minute";
  EXPECT_EQ(machine.trim.calls, std::vector<std::string>{"trim"}) << "trimmed before the minute, not after it";
  trimming.reset();  // the program's exit, within the minute
  EXPECT_EQ(machine.trim.calls, std::vector<std::string>{"trim"});
}

TEST_F(TrimCommandTest, OneRunAtATimeAndOnlyAUserIsToldSo) {
  machine.trim.onTrim = nullptr;
  platform::fake::CallGate gate;
  gate.Hold();
  // The first run waits at the closed gate, so later Run calls find a run in progress.
  command.Wait = [&gate](std::chrono::milliseconds, std::stop_token stop) { return gate.Pass(stop); };
  ASSERT_TRUE(command.Run(TrimKind::WorkingSets, false));
  // A rule's run is refused silently; the user's run below is refused with a message box saying it
  // is still being measured.
  EXPECT_FALSE(command.Run(TrimKind::StandbyList, false));
  EXPECT_TRUE(backend.ShownBoxes().empty()) << "a rule asks again later, silently";
  EXPECT_FALSE(command.Run(TrimKind::StandbyList, true));
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_NE(backend.ShownBoxes()[0].text.find("still being measured"), std::string::npos);
  gate.Open();
  // Opening the gate lets the first run finish; as a rule's run, its one report goes to
  // ruleReports, and nothing goes to shown.
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(machine.trim.calls, std::vector<std::string>{"trim"}) << "the refused runs trimmed nothing";
  EXPECT_EQ(ruleReports.size(), 1u);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace optimizer
