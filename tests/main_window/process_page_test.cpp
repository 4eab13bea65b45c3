// The task manager page in the main window: building the list when the
// section is shown, the refresh timer, ending a process and the list menu.
#include <gtest/gtest.h>

#include "tasks/process_row.h"
#include "tests/main_window/fixture.h"

namespace {

// Tests the task manager page of the main window, section 2, on a machine with four scripted
// processes. ShowTasks opens the section, which builds the list and starts Timer4. SelectRow
// selects a row by its key and clicks it, so the details and the name box follow it. NextTick
// fires Timer4 once to refresh them. The tests end processes and set priorities through the page's
// button and the list menu, and check that a process whose ID has been reused is left alone.
class ProcessPageTest : public Form5Fixture {
 protected:
  ProcessPageTest() {
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    machine.processes.Add(100, "notepad.exe", 4, "C:\\windows\\notepad.exe");
    machine.processes.Add(200, "worker.exe", 4, "C:\\worker.exe");
  }
  app::Form5& ShowTasks() {
    app::Form5& f = Start();
    // Show comes before the click; a hidden window does not read processes on its tick.
    f.Show();
    backend.Click(f.ButtonsLbl[2]);
    return f;
  }
  void SelectRow(app::Form5& f, platform::ProcessId id) {
    // The key comes from tasks::ProcessKey, "@" followed by the ID, as the "@200" lookups below
    // show.
    const int row = f.TaskManager.ListView1.FindKey(tasks::ProcessKey(id));
    f.TaskManager.ListView1.SetSelectedRow(row);
    // Setting the row alone does not fill in the details; the click makes the page describe the
    // process.
    backend.ClickRow(f.TaskManager.ListView1, row);
  }
  void NextTick(app::Form5& f) { backend.Advance(backend.DueTime(f.Timer4) - backend.Now()); }
};

TEST_F(ProcessPageTest, ShowingTheSectionBuildsTheListAndStartsTheTimer) {
  app::Form5& f = ShowTasks();
  EXPECT_TRUE(f.Frame1[2].Visible());
  // Three rows appear for the four seeded processes, and the first row is selected and described.
  EXPECT_EQ(f.TaskManager.ListView1.RowCount(), 3);
  EXPECT_EQ(f.TaskManager.ListView1.SelectedRow(), 0);
  EXPECT_EQ(f.TaskManager.Text1.Text(), "System");
  EXPECT_TRUE(f.TaskManager.Command1.Enabled());
  EXPECT_TRUE(f.Timer4.Enabled());
  // The list refreshes at the same rate as the main sampling timer.
  EXPECT_EQ(f.Timer4.Interval(), f.Timer1.Interval());

  machine.processes.Add(300, "late.exe");
  NextTick(f);
  EXPECT_EQ(f.TaskManager.ListView1.RowCount(), 4);

  // Leaving the section stops Timer4 and empties the list.
  backend.Click(f.ButtonsLbl[0]);
  EXPECT_FALSE(f.Timer4.Enabled());
  EXPECT_EQ(f.TaskManager.ListView1.RowCount(), 0) << "another section empties the list";
}

TEST_F(ProcessPageTest, EndProcessAsksFirst) {
  ShipEnglish();
  app::Form5& f = ShowTasks();
  SelectRow(f, 200);
  ASSERT_EQ(f.TaskManager.Text1.Text(), "worker.exe");

  // The scripted No answer leaves worker.exe running; the box's DefaultButton2 style makes Enter
  // answer No.
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Click(f.TaskManager.Command1);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "Do you really want to end the process 'worker.exe';");
  EXPECT_EQ(backend.ShownBoxes()[0].style, ui::mb::Question | ui::mb::YesNo | ui::mb::DefaultButton2)
      << "a question, not an error, and Enter answers No";
  EXPECT_NE(machine.processes.Find(200), nullptr);
  EXPECT_TRUE(f.Timer4.Enabled());

  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Click(f.TaskManager.Command1);
  EXPECT_EQ(machine.processes.terminated, std::vector<platform::ProcessId>{200});
  EXPECT_EQ(f.TaskManager.ListView1.FindKey("@200"), -1) << "the refresh after the end drops the row";
  EXPECT_TRUE(f.Timer4.Enabled());
}

TEST_F(ProcessPageTest, EndProcessLeavesAStrangerWithTheSameIdAlone) {
  app::Form5& f = ShowTasks();
  SelectRow(f, 200);
  // While the question is open the process ends and its ID goes to another.
  machine.processes.End(200);
  // A creation time later than the original's marks the process with the reused ID as a different
  // one, so it must not be ended.
  machine.processes.Add(200, "worker.exe").times.creation = machine.processes.now + 10;
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Click(f.TaskManager.Command1);
  EXPECT_TRUE(machine.processes.terminated.empty());
  EXPECT_NE(machine.processes.Find(200), nullptr);
  // Only the question box appears: a process that is gone is no failure to report.
  EXPECT_EQ(backend.ShownBoxes().size(), 1u) << "the process asked about was gone: nothing was refused";
}

TEST_F(ProcessPageTest, EndProcessRefusedSaysWhichProcessAndTheSystemsReason) {
  app::Form5& f = ShowTasks();
  SelectRow(f, 200);
  // The scripted process refuses termination, so a second box reports the name, the ID and the
  // system's error text.
  machine.processes.Find(200)->terminable = false;
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Click(f.TaskManager.Command1);
  ASSERT_EQ(backend.ShownBoxes().size(), 2u);
  EXPECT_EQ(backend.ShownBoxes()[1].text,
            "The process \"worker.exe\" (ID 200) could not be ended:\r5 - Access is denied.");
  EXPECT_EQ(backend.ShownBoxes()[1].style, ui::mb::Exclamation);
  EXPECT_NE(f.TaskManager.ListView1.FindKey("@200"), -1) << "the list still shows it";
  EXPECT_TRUE(f.Timer4.Enabled());
}

TEST_F(ProcessPageTest, TheDetailsFollowAWindowThatCameLate) {
  app::Form5& f = ShowTasks();
  SelectRow(f, 200);
  ASSERT_EQ(f.TaskManager.Label55[0].Caption().substr(0, 18), "Title: worker.exe\r");
  // A window owned by process 200 appears after selection; the next tick must retitle the details
  // and mark the row as "Application".
  machine.processes.windows = {{11, 200, false, false, true, "Worker Console", "Console", 0xCF0000}};
  NextTick(f);
  EXPECT_EQ(f.TaskManager.Label55[0].Caption().substr(0, 22), "Title: Worker Console\r");
  EXPECT_EQ(f.TaskManager.ListView1.TextOf("@200", tasks::kTypeColumn), "Application");
}

TEST_F(ProcessPageTest, PriorityEntriesSetTheSelectedProcess) {
  app::Form5& f = ShowTasks();
  SelectRow(f, 100);
  // Priority entry 0 sets Idle, and the priority column shows it right away.
  backend.Choose(*f.ListTools().Menu().PriorityEntry(0));
  EXPECT_EQ(machine.processes.Find(100)->priorityClass, platform::priority::Idle);
  const int row = f.TaskManager.ListView1.FindKey("@100");
  EXPECT_EQ(f.TaskManager.ListView1.Text(row, tasks::kPriorityColumn), "Idle");
}

TEST_F(ProcessPageTest, PriorityLeavesAStrangerWithTheSameIdAlone) {
  app::Form5& f = ShowTasks();
  SelectRow(f, 100);
  // Between the refresh and the choice the process ends and its ID goes to another.
  machine.processes.End(100);
  platform::fake::FakeProcess& stranger = machine.processes.Add(100, "notepad.exe");
  // The later creation time makes this a different process; its priority must stay at Normal.
  stranger.times.creation = machine.processes.now + 10;
  backend.Choose(*f.ListTools().Menu().PriorityEntry(3));
  EXPECT_EQ(stranger.priorityClass, platform::priority::Normal);
}

// When the described process ends, or its ID goes to another process, the
// name box and the details are emptied and there is nothing left to end.
class ProcessPageDetailsTest : public ProcessPageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProcessPageDetailsTest, DetailsGoWithTheirProcess) {
  const bool idReused = GetParam();
  app::Form5& f = ShowTasks();
  // Selecting 200 and then 100 makes notepad.exe the described process, while 200 is still in the
  // list.
  SelectRow(f, 200);
  SelectRow(f, 100);
  ASSERT_EQ(f.TaskManager.Text1.Text(), "notepad.exe");

  machine.processes.End(200);
  NextTick(f);
  EXPECT_EQ(f.TaskManager.Text1.Text(), "notepad.exe") << "another row's end changes nothing";
  EXPECT_TRUE(f.TaskManager.Command1.Enabled());

  machine.processes.End(100);
  // With a true parameter the ID is reused at once, which must clear the details just as a plain
  // end does.
  if (idReused) machine.processes.Add(100, "notepad.exe").times.creation = machine.processes.now + 10;
  NextTick(f);
  EXPECT_EQ(f.TaskManager.Text1.Text(), "");
  EXPECT_EQ(f.TaskManager.Label55[0].Caption(), "");
  EXPECT_FALSE(f.TaskManager.Command1.Enabled());
}
// Bool runs the test twice: the process just ends (false), or its ID goes to another process
// (true).
INSTANTIATE_TEST_SUITE_P(EndedOrIdTaken, ProcessPageDetailsTest, ::testing::Bool());

TEST_F(ProcessPageTest, RightButtonOpensTheListMenuWithTheProcessEntries) {
  app::Form5& f = ShowTasks();
  // A right click on a row opens the root of the shared list menu, showing the process entries and
  // hiding those of other sections.
  backend.RightClickRow(f.TaskManager.ListView1, 1);
  ASSERT_EQ(backend.PopupMenus().size(), 1u);
  EXPECT_EQ(backend.PopupMenus()[0].menu, &f.ListTools().Menu().Root());
  tasks::TaskManagerMenu& menu = f.ListTools().Menu();
  EXPECT_TRUE(menu.end_process_menu.Visible());
  EXPECT_TRUE(menu.set_priority_menu.Visible());
  EXPECT_TRUE(menu.separator_after_services.Visible());
  for (ui::MenuItem* shown : {&menu.file_properties_menu, &menu.separator_before_export, &menu.export_list_menu,
                              &menu.googleit_menu})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  // Entries of other sections stay hidden.
  for (ui::MenuItem* hidden : {&menu.show_in_registry_menu, &menu.edit_item_menu, &menu.start_service_menu,
                               &menu.startup_mode_menu, &menu.separator_before_properties})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
}

TEST_F(ProcessPageTest, TickReadsOnlyWhileTheWindowShows) {
  app::Form5& f = ShowTasks();
  const int snapshots = machine.processes.snapshots;
  // Calls the tick handler directly, without the timer, and counts process snapshots.
  f.TaskManager.Timer4_Timer();
  EXPECT_EQ(machine.processes.snapshots, snapshots + 1);
  EXPECT_TRUE(f.Timer4.Enabled());
  f.Hide();
  // Once the window is hidden the handler takes no snapshot.
  f.TaskManager.Timer4_Timer();
  EXPECT_EQ(machine.processes.snapshots, snapshots + 1) << "a hidden window reads nothing";
}

}  // namespace
