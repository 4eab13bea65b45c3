// The trimming commands in the main window: the tray menu's entries and the
// options' buttons start them, and a rule runs a trim in place of the memory
// run only when the user chose it, a choice kept across a restart.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {

// 8192 MB of RAM: the threshold rule fires at 512 MB free.
constexpr std::uint64_t kTotalMB = 8192, kThresholdMB = kTotalMB / 16;

class Form5TrimTest : public Form5Fixture {
 protected:
  Form5TrimTest() {
    ShipEnglish();
    SetMemoryMB(kTotalMB, 3000);
  }
  // Replaces the trimming's wait with one that returns true at once, so a trim's measuring period
  // passes without real time.
  app::Form5& StartMeasuringInstantly() {
    app::Form5& f = Start();
    f.Optimization().Trimming().Wait = [](std::chrono::milliseconds, std::stop_token) { return true; };
    return f;
  }
  // Runs posted work until the trim stops running; boxes and recorded calls are only checked after
  // this.
  void FinishTrim(app::Form5& f) {
    RunPostedWhile([&] { return f.Optimization().Trimming().Running(); });
  }
  // Puts free memory exactly at the threshold, moves the fake system clock on, and advances the
  // backend to Timer1's due time so one tick fires.
  void TickAtThreshold() {
    SetMemoryMB(kTotalMB, kThresholdMB);
    machine.system.Advance(1000, 0);
    backend.Advance(backend.DueTime(form->Timer1) - backend.Now());
  }
};

TEST_F(Form5TrimTest, TheTrayEntriesTrimAndReportInABox) {
  app::Form5& f = StartMeasuringInstantly();
  tray::Form6& tray = *f.TrayForm();
  EXPECT_EQ(tray.trim_sets_menu.Caption(), "Trim working sets");
  EXPECT_TRUE(tray.purge_standby_menu.Enabled()) << "the program runs as an administrator";
  backend.Choose(tray.trim_sets_menu);
  FinishTrim(f);
  backend.Choose(tray.purge_standby_menu);
  FinishTrim(f);
  EXPECT_EQ(machine.trim.calls, (std::vector<std::string>{"trim", "purge"}));
  ASSERT_EQ(backend.ShownBoxes().size(), 2u);
  // rfind at position 0 is a prefix test: the box must start with the count line and a carriage
  // return.
  EXPECT_EQ(backend.ShownBoxes()[0].text.rfind("Working sets emptied: 12 processes\r", 0), 0u)
      << backend.ShownBoxes()[0].text;
  // Free memory does not move in the fake, so before and after both read 3,000, written with a
  // thousands separator.
  EXPECT_NE(backend.ShownBoxes()[1].text.find("Free memory (MB), before / after: 3,000 / 3,000"), std::string::npos)
      << backend.ShownBoxes()[1].text;
}

// The user asks after the minute before is over: the sampling ticks kept it.
TEST_F(Form5TrimTest, TheMinuteBeforeIsTheOneTheSamplingTicksSaw) {
  app::Form5& f = StartMeasuringInstantly();
  // 35 ticks of 2000 on the system clock, each adding 6 page reads, make 70 seconds at 3 reads a
  // second. That is more than the minute the report looks back on.
  for (int tick = 0; tick < 35; ++tick) {
    machine.system.performance->pageReadIos += 6;  // 3 a second
    machine.system.Advance(2000, 0);
    backend.Advance(backend.DueTime(form->Timer1) - backend.Now());
  }
  backend.Choose(f.TrayForm()->trim_sets_menu);
  FinishTrim(f);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_NE(backend.ShownBoxes()[0].text.find("minute before / minute after: 3.0 / "), std::string::npos)
      << backend.ShownBoxes()[0].text;
}

TEST_F(Form5TrimTest, TheOptionsButtonsTrimEvenWithTheRulesSwitchedOff) {
  app::Form5& f = StartMeasuringInstantly();
  // Check2 switches the rules off. The trim button stays usable while the rule-action list is
  // disabled.
  backend.Click(f.Options.OptimizerTab.Check2);
  ASSERT_FALSE(f.Optimization().Enabled());
  EXPECT_TRUE(f.Options.OptimizerTab.TrimSetsBtn.Enabled());
  EXPECT_FALSE(f.Options.OptimizerTab.ComboTrimRules.Enabled());
  backend.Click(f.Options.OptimizerTab.TrimSetsBtn);
  FinishTrim(f);
  EXPECT_EQ(machine.trim.calls, std::vector<std::string>{"trim"});
}

TEST_F(Form5TrimTest, ByDefaultTheRulesRunTheMemoryRunAndNeverTrim) {
  app::Form5& f = StartMeasuringInstantly();
  EXPECT_EQ(f.Options.OptimizerTab.RulesAction(), optimizer::RuleAction::MemoryRun);
  TickAtThreshold();
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 1);
  EXPECT_FALSE(f.Optimization().Trimming().Running());
  EXPECT_TRUE(machine.trim.calls.empty());
}

TEST_F(Form5TrimTest, AChosenTrimRunsInPlaceOfTheMemoryRunAndIsKept) {
  app::Form5& f = StartMeasuringInstantly();
  // The enum's value is used directly as the list index.
  f.Options.OptimizerTab.ComboTrimRules.SetListIndex(static_cast<int>(optimizer::RuleAction::TrimWorkingSets));
  TickAtThreshold();
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 0);
  FinishTrim(f);
  EXPECT_EQ(machine.trim.calls, std::vector<std::string>{"trim"});
  EXPECT_TRUE(backend.ShownBoxes().empty()) << "a rule's trim does not put up a box";
  // A rule's trim reports through the run-count tip instead of a box.
  EXPECT_EQ(f.Optimization().RunCountTip(), "Working sets emptied: 12 processes");
  // The choice is written at once, before any exit, and Restart reads it back.
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "TrimForRules"), std::optional<std::string>("1"));

  app::Form5& g = Restart();
  EXPECT_EQ(g.Options.OptimizerTab.RulesAction(), optimizer::RuleAction::TrimWorkingSets);
}

}  // namespace
