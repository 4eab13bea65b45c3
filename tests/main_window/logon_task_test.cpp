// Starting with Windows: the Run value and the elevated log-on task are made
// and removed together, when the box changes and again at exit.
#include "app/main_window/logon_task.h"

#include "tests/main_window/fixture.h"

namespace {

// Checks that starting with Windows keeps a Run value and a scheduled log-on task in step with the
// options box, both when the box is clicked and when the session ends. The tests run against the
// fake machine: settings hold the box and the Run value, machine.os records every command run, and
// runGate can hold a run so that two clicks overlap. SchedulerRuns keeps only the runs that start
// with schtasks.exe in the system folder and returns each one's text after its first space, so
// other commands the form runs do not disturb the expected lists.
class LogonTaskTest : public Form5Fixture {
 protected:
  std::vector<std::string> SchedulerRuns() const {
    std::vector<std::string> runs;
    for (const std::string& run : machine.os.runs)
      if (run.starts_with(machine.os.systemFolder + "schtasks.exe ")) runs.push_back(run.substr(run.find(' ') + 1));
    return runs;
  }
};

TEST_F(LogonTaskTest, TheExitMakesTheTaskFollowTheBox) {
  machine.os.appFolder = "C:\\Program Files\\Quillon Manager";
  // Starts and ends a session twice, with the box saved on and then off. The exit must create or
  // delete the task and set or remove the Run value to match.
  for (const bool on : {true, false}) {
    machine.os.runs.clear();
    machine.settings.values[{"Tarvel", "Quillon Manager", "StartonWindowsStartUp"}] = on ? "1" : "0";
    Start();
    EXPECT_TRUE(backend.EndSession(*form));
    form.reset();
    // The program path is wrapped in escaped quotes inside /TR's own quotes. The user name comes
    // from the fake machine.
    const std::string expected =
        on ? "/Create /F /TN \"Quillon Manager\" /SC ONLOGON /RL HIGHEST /IT /RU \"tester\" /TR "
             "\"\\\"C:\\Program Files\\Quillon Manager\\QuillonManager.exe\\\"\""
           : "/Delete /F /TN \"Quillon Manager\"";
    EXPECT_EQ(SchedulerRuns(), std::vector<std::string>{expected});
    EXPECT_EQ(machine.settings.ReadRunValue(settings::kRunValueName).has_value(), on);
  }
}

TEST_F(LogonTaskTest, AClickOnTheBoxMovesTheTaskOffTheWindowsThreadAndTheLastClickWins) {
  app::Form5& f = Start();
  ASSERT_EQ(f.Options.Check4[0].Value(), 1) << "on for a new user";
  machine.os.runs.clear();
  // Holding the gate blocks the first scheduler run, so the second click lands while that run is
  // still going.
  machine.os.runGate.Hold();
  backend.Click(f.Options.Check4[0]);
  ASSERT_TRUE(machine.os.runGate.WaitForCaller());
  backend.Click(f.Options.Check4[0]);  // while the scheduler still works on the first
  // The Run value follows the clicks at once. The box starts on, so two clicks leave it on and the
  // value present.
  EXPECT_EQ(machine.settings.ReadRunValue(settings::kRunValueName).has_value(), true);
  backend.DoEvents();  // what the start left posted (the lists' column fits)
  machine.os.runGate.Open();
  ASSERT_TRUE(backend.RunPosted());  // the first call's end starts the last click's
  ASSERT_TRUE(backend.RunPosted());
  ASSERT_EQ(SchedulerRuns().size(), 2u);
  EXPECT_TRUE(SchedulerRuns()[0].starts_with("/Delete ")) << SchedulerRuns()[0];
  EXPECT_TRUE(SchedulerRuns()[1].starts_with("/Create ")) << SchedulerRuns()[1];
  EXPECT_TRUE(backend.EndSession(*form));
  EXPECT_EQ(SchedulerRuns().size(), 2u) << "the exit does not make the task again";
}

TEST_F(LogonTaskTest, MissingSchedulerLeavesTheRunValueWithoutAMessage) {
  machine.os.runSucceeds = false;
  // With runSucceeds false every run fails, yet the Run value must stay and no message box may
  // show.
  Start().Options.Check4[0].SetValue(1);
  EXPECT_TRUE(backend.EndSession(*form));
  EXPECT_TRUE(machine.settings.ReadRunValue(settings::kRunValueName).has_value());
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(LogonTaskTest, APortableCopyMakesNoTask) {
  // With registersOnMachine false, only the absence of any schtasks command is checked.
  machine.settings.registersOnMachine = false;
  Start().Options.Check4[0].SetValue(1);
  EXPECT_TRUE(backend.EndSession(*form));
  EXPECT_TRUE(SchedulerRuns().empty());
}

}  // namespace
