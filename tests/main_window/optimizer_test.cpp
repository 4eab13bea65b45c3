// The main window's memory optimizer on a scripted machine: runs started by
// the tick and by the periodic timer, the master switch, the number boxes and
// the values kept across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {


// Tests the main window's memory optimizer against scripted memory, CPU and timers. The sampling
// tick starts a run when free memory is at or below the threshold, with the CPU at or below its
// limit if that condition is checked. Timer5 counts whole minutes for the periodic rule, which
// needs the CPU strictly below the limit. Also tested: how the master switch greys the tab and
// stops Timer5, which values the number boxes accept, and how the options are saved at exit and
// read back at the next start. The constants below derive the defaults from 8192 MB of RAM.
constexpr std::uint64_t kMB = 1024 * 1024;
// 8192 MB of RAM: threshold 512 MB, amount 2048 MB, CPU limit 5 % by default.
constexpr std::int64_t kTotalMB = 8192, kThresholdMB = kTotalMB / 16, kAmountMB = kTotalMB / 4;

class Form5OptimizerTest : public Form5Fixture {
 protected:
  // 3000 MB free is far above the 512 MB default threshold, so no run happens until a test lowers
  // the free memory.
  Form5OptimizerTest() {
    ShipEnglish();
    SetFreeMB(3000);
  }

  void SetFreeMB(std::uint64_t freeMB) { SetMemoryMB(kTotalMB, freeMB); }
  // One sampling tick that reads `busyPercent` of CPU and `freeMB` of free memory.
  void Tick(int busyPercent, std::uint64_t freeMB) {
    SetFreeMB(freeMB);
    Form5Fixture::Tick(busyPercent);
  }
  // Types into a box and leaves it with Enter.
  void Enter(ui::TextBox& box, const std::string& text) {
    // The box is emptied first so the typed text replaces the value; the trailing "\r" is Enter,
    // which makes the box give up its value.
    box.SetText("");
    backend.Type(box, text + "\r");
  }

};

TEST_F(Form5OptimizerTest, ATickAtTheThresholdFreesTheAmountWithSamplingOff) {
  app::Form5& f = Start();
  ASSERT_EQ(f.State().TotalMemoryMB, kTotalMB);
  EXPECT_EQ(f.Options.OptimizerTab.Text2[3].Text(), std::to_string(kThresholdMB));
  EXPECT_EQ(f.Options.OptimizerTab.Text2[4].Text(), std::to_string(kAmountMB));
  int commitsWhileSampling = 0;
  // Counts commits made while the sampling timer Timer1 is on; a count of zero shows that sampling
  // is paused during the run.
  machine.memory.onCommit = [&] { commitsWhileSampling += f.Timer1.Enabled() ? 1 : 0; };

  // Free equals the threshold (512 MB), which is enough for a run: the threshold is inclusive.
  Tick(0, kThresholdMB);

  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 1);
  // The peak equals the full 2048 MB, and committed memory is back to 0 afterwards, so everything
  // taken is returned.
  EXPECT_EQ(machine.memory.peakBytes, static_cast<std::size_t>(kAmountMB) * kMB) << "the whole amount held at once";
  EXPECT_EQ(machine.memory.writtenBytes, static_cast<std::size_t>(kAmountMB) * kMB);
  EXPECT_EQ(machine.memory.committedBytes, 0u);
  EXPECT_EQ(commitsWhileSampling, 0);
  EXPECT_TRUE(f.Timer1.Enabled());
  EXPECT_FALSE(f.Optimization().Optimizer().Running());
  EXPECT_EQ(f.Optimization().RunCountTip(), "Memory optimized 1 times");
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

// One row of the tick rule's table: the tick's figures, whether the CPU condition (Check7) and the
// master switch (Check2) stay on, and whether a run is expected.
struct ThresholdCase {
  const char* name;
  std::uint64_t freeMB;
  int busyPercent;
  bool cpuCondition;
  bool switchOn;
  bool runs;
};

class Form5ThresholdTest : public Form5OptimizerTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(Form5ThresholdTest, DecidesOnTheTicksFigures) {
  const ThresholdCase& c = GetParam();
  app::Form5& f = Start();
  // Both check boxes start checked, so one click turns each off.
  if (!c.cpuCondition) backend.Click(f.Options.OptimizerTab.Check7);
  if (!c.switchOn) backend.Click(f.Options.OptimizerTab.Check2);

  Tick(c.busyPercent, c.freeMB);

  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), c.runs ? 1 : 0);
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

// These rows fix both limits as inclusive for the tick rule: 512 MB free runs and 513 does not; 5
// % CPU runs and 6 % does not. With the condition off, 90 % still runs. With the switch off, even
// 10 MB free starts nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Form5ThresholdTest,
    ::testing::Values(ThresholdCase{"FreeAtTheThreshold", kThresholdMB, 0, true, true, true},
                      ThresholdCase{"OneMBAbove", kThresholdMB + 1, 0, true, true, false},
                      ThresholdCase{"CpuAtTheLimit", kThresholdMB, 5, true, true, true},
                      ThresholdCase{"CpuAboveTheLimit", kThresholdMB, 6, true, true, false},
                      ThresholdCase{"CpuIgnoredWithoutTheCondition", kThresholdMB, 90, false, true, true},
                      ThresholdCase{"SwitchOff", 10, 0, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form5OptimizerTest, ARuleWithNothingToDoStaysQuietAUserIsTold) {
  app::Form5& f = Start();
  // A threshold above the amount: the run finds enough free memory.
  Enter(f.Options.OptimizerTab.Text2[3], "3000");
  // 2500 MB free is at or below the 3000 MB threshold, so the rule fires. But 2048 MB is already
  // free, so the run has nothing to do, counts nothing and shows nothing.
  Tick(0, 2500);
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 0);
  EXPECT_TRUE(backend.ShownBoxes().empty());

  // The same nothing-to-do case started by the user shows an information box instead of staying
  // quiet.
  f.Optimization().DefragMemoryNow(kAmountMB, optimizer::RunOrigin::User);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text,
            "No need to free memory: " + std::to_string(kAmountMB) + " MB or more is already free.");
  EXPECT_EQ(backend.ShownBoxes()[0].title, "Quillon Manager");
  EXPECT_EQ(backend.ShownBoxes()[0].style, ui::mb::Information);
  EXPECT_TRUE(f.Timer1.Enabled());
}

TEST_F(Form5OptimizerTest, AUserRunPlaysTheChosenSoundBeforeTakingMemory) {
  app::Form5& f = Start();
  // Check4[3] asks for a sound on each run, and Text6 names the file to play.
  f.Options.Check4[3].SetValue(1);  // "Play sound when defrag memory."
  f.Options.Text6.SetText("C:\\sounds\\done.wav");
  std::optional<std::size_t> soundsAtFirstCommit;
  machine.memory.onCommit = [&] {
    if (!soundsAtFirstCommit) soundsAtFirstCommit = machine.os.sounds.size();
  };

  // More than the 3000 MB the last tick found free.
  EXPECT_EQ(f.Optimization().DefragMemoryNow(4000, optimizer::RunOrigin::User), optimizer::RunOutcome::Completed);

  EXPECT_EQ(machine.os.sounds, std::vector<std::string>{"C:\\sounds\\done.wav"});
  // The sound count is already 1 at the first commit, so the sound plays before any memory is
  // taken.
  EXPECT_EQ(soundsAtFirstCommit, std::optional<std::size_t>(1));
}

TEST_F(Form5OptimizerTest, ThePeriodicRuleRunsOnTimer5WhenTheIntervalIsComplete) {
  app::Form5& f = Start();
  // Text4 is the interval in minutes; Label24[1] turns the periodic rule on.
  Enter(f.Options.OptimizerTab.Text4, "2");
  backend.Click(f.Options.OptimizerTab.Label24[1]);  // "Enable periodical free up memory."
  ASSERT_TRUE(f.Timer5.Running());
  // Timer5 fires once a minute and counts minutes toward the 2-minute interval.
  EXPECT_EQ(f.Timer5.Interval(), 60000) << "a real minute";
  SetFreeMB(kAmountMB);  // equal to the periodic amount: the rule's own test passes

  backend.Advance(60000);
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 0) << "one minute of two";
  backend.Advance(60000);
  // After two minutes the free memory equals the periodic amount, so the run has nothing to do and
  // counts nothing.
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 0) << "a free amount reached is the run's own nothing-to-do";
  EXPECT_TRUE(backend.ShownBoxes().empty());

  SetFreeMB(1000);
  // At 1000 MB free, two more minutes complete a new interval and one run follows.
  backend.Advance(2 * 60000);
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 1) << "every two minutes, not every 131 seconds";
}

TEST_F(Form5OptimizerTest, ThePeriodicRuleWantsTheCpuStrictlyBelowTheLimit) {
  app::Form5& f = Start();
  Enter(f.Options.OptimizerTab.Text4, "1");
  backend.Click(f.Options.OptimizerTab.Check3);
  SetFreeMB(1000);
  // Unlike the tick rule, a CPU reading equal to the 5 % limit blocks the periodic run.
  machine.system.Advance(1000, 5);  // the next reading is 5 %, the limit

  backend.Advance(60000);
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 0);

  // At 4 %, strictly below the limit, the next minute runs.
  machine.system.Advance(1000, 4);
  backend.Advance(60000);
  EXPECT_EQ(f.Optimization().Optimizer().RunCount(), 1);
}

TEST_F(Form5OptimizerTest, TheSwitchGreysTheGroupAndStopsThePeriodicTimer) {
  app::Form5& f = Start();
  // Check3 turns the periodic rule on and starts Timer5; Check7 turns the CPU condition off.
  backend.Click(f.Options.OptimizerTab.Check3);
  backend.Click(f.Options.OptimizerTab.Check7);  // the CPU limit greyed while the condition is off
  ASSERT_TRUE(f.Timer5.Running());

  // Turning the switch off stops Timer5 and greys the tab's controls, except Check2 itself.
  f.Optimization().Toggle();  // as the tray entry does
  EXPECT_FALSE(f.Optimization().Enabled());
  EXPECT_EQ(f.Options.OptimizerTab.Check2.Value(), 0);
  EXPECT_FALSE(f.Timer5.Running());
  for (const ui::Control* control : std::initializer_list<const ui::Control*>{&f.Options.OptimizerTab.Text2[3], &f.Options.OptimizerTab.VScroll5, &f.Options.OptimizerTab.Check3,
                                                                             &f.Options.OptimizerTab.Label24[0]})
    EXPECT_FALSE(control->Enabled()) << control->Name();
  EXPECT_TRUE(f.Options.OptimizerTab.Check2.Enabled()) << "the switch can be turned on again from the tab";
  EXPECT_EQ(f.Optimization().SwitchEntryCaption(), "Enable");

  // Label24[2] turns the switch back on: Timer5 restarts and the controls come back, but the CPU
  // limit box stays grey while its condition is unchecked.
  backend.Click(f.Options.OptimizerTab.Label24[2]);
  EXPECT_TRUE(f.Optimization().Enabled());
  EXPECT_EQ(f.Optimization().SwitchEntryCaption(), "Disable");
  EXPECT_EQ(f.Options.OptimizerTab.Check2.Value(), 1);
  EXPECT_TRUE(f.Timer5.Running());
  EXPECT_TRUE(f.Options.OptimizerTab.Text2[3].Enabled());
  EXPECT_FALSE(f.Options.OptimizerTab.Text2[7].Enabled()) << "still follows the unchecked CPU condition";
}

// One entry typed into a number box. spinAfter is the value the box and its scroll bar should hold
// after Enter, or -1 when the entry is refused and the old value stays.
struct BoxCase {
  const char* name;
  int field;  // 0 threshold, 1 amount, 2 CPU limit, 3 periodic amount, 4 interval
  const char* typed;
  std::int64_t spinAfter;  // -1: unchanged
};

class Form5NumberBoxTest : public Form5OptimizerTest, public ::testing::WithParamInterface<BoxCase> {
 protected:
  static ui::TextBox& Box(app::Form5& f, int field) {
    // The order of these boxes follows the field numbers in BoxCase: threshold, amount, CPU limit,
    // periodic amount, interval.
    ui::TextBox* boxes[] = {&f.Options.OptimizerTab.Text2[3], &f.Options.OptimizerTab.Text2[4], &f.Options.OptimizerTab.Text2[7], &f.Options.OptimizerTab.Text3, &f.Options.OptimizerTab.Text4};
    return *boxes[field];
  }
  static ui::ScrollBar& Spin(app::Form5& f, int field) {
    ui::ScrollBar* spins[] = {&f.Options.OptimizerTab.VScroll4, &f.Options.OptimizerTab.VScroll5, &f.Options.OptimizerTab.VScroll10, &f.Options.OptimizerTab.VScroll6, &f.Options.OptimizerTab.VScroll9};
    return *spins[field];
  }
};

TEST_P(Form5NumberBoxTest, LeavingTheBoxTakesAValueInsideTheRangeOnly) {
  const BoxCase& c = GetParam();
  app::Form5& f = Start();
  ui::TextBox& box = Box(f, c.field);
  ui::ScrollBar& spin = Spin(f, c.field);
  const std::int64_t before = spin.Value();

  Enter(box, c.typed);

  // A refused entry leaves both the scroll bar and the box showing the value from before typing.
  const std::int64_t expected = c.spinAfter < 0 ? before : c.spinAfter;
  EXPECT_EQ(spin.Value(), expected);
  EXPECT_EQ(box.Text(), std::to_string(expected));
}

// The ranges these rows show: the amount takes 8192 but refuses 0 and 8193. The threshold takes 0
// but refuses 8192. The CPU limit refuses 100. The interval takes 1 but refuses 61.
INSTANTIATE_TEST_SUITE_P(Table, Form5NumberBoxTest,
                         ::testing::Values(BoxCase{"ZeroAmount", 1, "0", -1}, BoxCase{"WholeMemory", 1, "8192", 8192},
                                           BoxCase{"AboveTheMemory", 1, "8193", -1},
                                           BoxCase{"ZeroThreshold", 0, "0", 0},
                                           BoxCase{"ThresholdAtTheMemory", 0, "8192", -1},
                                           BoxCase{"CpuHundred", 2, "100", -1}, BoxCase{"IntervalOne", 4, "1", 1},
                                           BoxCase{"IntervalSixtyOne", 4, "61", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form5OptimizerTest, ALetterIsDiscardedAndTheSpinFeedsTheAmountCopy) {
  app::Form5& f = Start();
  // A typed letter is dropped, and the box keeps 2048.
  backend.Type(f.Options.OptimizerTab.Text2[4], "x");
  EXPECT_EQ(f.Options.OptimizerTab.Text2[4].Text(), std::to_string(kAmountMB));

  // One step up on the scroll bar makes the box read 2049, and the next run takes 2049 MB; the
  // rule reads the value set by the scroll bar.
  f.Options.OptimizerTab.VScroll5.RaiseLineUp();
  EXPECT_EQ(f.Options.OptimizerTab.Text2[4].Text(), std::to_string(kAmountMB + 1));
  Tick(0, 100);
  EXPECT_EQ(machine.memory.peakBytes, static_cast<std::size_t>(kAmountMB + 1) * kMB);
}

TEST_F(Form5OptimizerTest, TheOptionsAreStoredAtExitAndComeBackAtTheNextStart) {
  app::Form5& f = Start();
  Enter(f.Options.OptimizerTab.Text2[3], "300");
  Enter(f.Options.OptimizerTab.Text2[4], "1000");
  Enter(f.Options.OptimizerTab.Text2[7], "20");
  Enter(f.Options.OptimizerTab.Text3, "700");
  Enter(f.Options.OptimizerTab.Text4, "15");
  backend.Click(f.Options.OptimizerTab.Check3);
  // The CPU condition is turned off, so it is stored as "0" and the limit box comes back grey.
  backend.Click(f.Options.OptimizerTab.Check7);

  app::Form5& g = Restart();
  const std::pair<std::string, std::string> stored[] = {
      {"LimitFreeMemory", "300"}, {"FreeUpMemory", "1000"}, {"CPUlessValue", "20"}, {"FreeUpEveryMinutes", "700"},
      {"EveryMinutes", "15"},     {"EnableEveryMinutes", "1"}, {"DefragIfCPUless", "0"}, {"EnableRAM", "1"}};
  for (const auto& [key, value] : stored)
    EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", key), std::optional<std::string>(value)) << key;

  EXPECT_EQ(g.Options.OptimizerTab.Text2[3].Text(), "300");
  EXPECT_EQ(g.Options.OptimizerTab.VScroll5.Value(), 1000);
  EXPECT_EQ(g.Options.OptimizerTab.Text2[7].Text(), "20");
  EXPECT_FALSE(g.Options.OptimizerTab.Text2[7].Enabled());
  EXPECT_EQ(g.Options.OptimizerTab.Text3.Text(), "700");
  EXPECT_EQ(g.Options.OptimizerTab.VScroll9.Value(), 15);
  EXPECT_TRUE(g.Timer5.Running());
  // 90 % CPU is ignored because the condition is off. Free memory equals the loaded 300 MB
  // threshold, so the run takes the loaded 1000 MB.
  Tick(90, 300);
  EXPECT_EQ(machine.memory.peakBytes, 1000 * kMB) << "the loaded threshold and amount drive the rule";
}

TEST_F(Form5OptimizerTest, ASwitchTurnedOffStaysOffAfterARestart) {
  app::Form5& f = Start();
  backend.Click(f.Options.OptimizerTab.Check3);
  backend.Click(f.Options.OptimizerTab.Check2);

  app::Form5& g = Restart();
  // The periodic flag comes back as 1, but the master switch, stored as "0", wins. Timer5 stays
  // stopped and the tick starts no run even at 10 MB free.
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "EnableRAM"), std::optional<std::string>("0"));
  EXPECT_FALSE(g.Optimization().Enabled());
  EXPECT_EQ(g.Options.OptimizerTab.Check2.Value(), 0);
  EXPECT_EQ(g.Options.OptimizerTab.Check3.Value(), 1);
  EXPECT_FALSE(g.Timer5.Running()) << "the periodic timer started by the loaded flag is stopped again";
  EXPECT_FALSE(g.Options.OptimizerTab.Text3.Enabled());
  Tick(0, 10);
  EXPECT_EQ(g.Optimization().Optimizer().RunCount(), 0);
}

}  // namespace
