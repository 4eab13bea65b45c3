// Scheduled tasks in the startup list: which tasks are listed, how they come
// in off the user-interface thread, and switching and removing them through
// the scheduler.
#include <gtest/gtest.h>

#include "startup/scheduled_entries.h"
#include "tests/startup/startup_page_fixture.h"

namespace startup {
namespace {

using platform::TaskTriggerKind;
namespace root = platform::registry_root;

struct ListedCase {
  std::vector<TaskTriggerKind> triggers;
  bool enabled;
  std::string location;  // "" when the task is not listed
};

class StartupTasksListed : public ::testing::TestWithParam<ListedCase> {};

TEST_P(StartupTasksListed, OnlyLogOnAndBootTasksWithTheirTriggersAndState) {
  const ListedCase& c = GetParam();
  const platform::ScheduledTask task{"\\Tools\\Sync", "Sync", "C:\\sync.exe /quiet", c.triggers, c.enabled};
  const std::vector<TaskEntry> entries = StartupTasks({task}, i18n::LanguageTexts{});
  if (c.location.empty()) {
    EXPECT_TRUE(entries.empty());
    return;
  }
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "Sync");
  EXPECT_EQ(entries[0].command, "C:\\sync.exe /quiet");
  EXPECT_EQ(entries[0].location, c.location);
  EXPECT_EQ(entries[0].enabled, c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupTasksListed,
    ::testing::Values(ListedCase{{TaskTriggerKind::Logon}, true, "Task Scheduler\\Tools\\Sync (At log-on)"},
                      ListedCase{{TaskTriggerKind::Boot}, false, "Task Scheduler\\Tools\\Sync (At start-up; disabled)"},
                      ListedCase{{TaskTriggerKind::Other, TaskTriggerKind::Boot, TaskTriggerKind::Logon}, true,
                                 "Task Scheduler\\Tools\\Sync (At log-on, At start-up)"},
                      ListedCase{{TaskTriggerKind::Other}, true, ""}, ListedCase{{}, true, ""}));

TEST(StartupTasksText, TheLanguageNamesTheTriggers) {
  i18n::LanguageTexts texts;
  texts.Set(task_text::kAtLogon, "Bei Anmeldung");
  texts.Set(task_text::kOff, "aus");
  const std::vector<TaskEntry> entries =
      StartupTasks({{"\\A", "A", "a.exe", {TaskTriggerKind::Logon}, false}}, texts);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].location, "Task Scheduler\\A (Bei Anmeldung; aus)");
}

class StartupTasksPageTest : public StartupPageFixture {
 protected:
  StartupTasksPageTest() {
    machine.registry.SetString(root::CurrentUser, kRunPath, "Tray", "C:\\tray.exe");
    machine.scheduledTasks.Add("Quillon Manager", "\"C:\\QM\\QuillonManager.exe\"", TaskTriggerKind::Logon);
    machine.scheduledTasks.Add("Updater", "C:\\up.exe", TaskTriggerKind::Boot);
    machine.scheduledTasks.Add("Nightly", "C:\\nightly.exe", TaskTriggerKind::Other);
    texts.Set("300", "Remove this entry?");
    form.Show();
    page.AddTabs();
    page.ApplyLayout(pages::PageLayout{7440, 6180, false});
  }
  // Lets the scheduler's answers in, and whatever else the window posted
  // meanwhile (a list fits its columns after its first fill).
  void Settle() {
    while (page.ListingTasks()) ASSERT_TRUE(backend.RunPosted());
  }
  // Shows the startup tab and lets the scheduler's answer in.
  void ShowListed() {
    page.ShowView(StartupView::Programs);
    Settle();
  }

};

TEST_F(StartupTasksPageTest, TheListShowsAtOnceAndTheTasksComeWhenTheSchedulerAnswers) {
  machine.scheduledTasks.gate.Hold();
  page.ShowView(StartupView::Programs);
  EXPECT_EQ(page.ListView5.RowCount(), 1) << "the Run value is there while the scheduler keeps us waiting";
  EXPECT_TRUE(page.ListingTasks());
  machine.scheduledTasks.gate.Open();
  Settle();
  EXPECT_EQ(page.ListView5.RowCount(), 3) << "the nightly task starts nothing at log-on or boot";
  const int own = RowOf("Quillon Manager");
  ASSERT_NE(own, -1) << "the program's own log-on task is listed like any other";
  EXPECT_EQ(page.ListView5.Text(own, 2), "\"C:\\QM\\QuillonManager.exe\"");
  EXPECT_EQ(page.ListView5.Text(own, 3), "Task Scheduler\\Quillon Manager (At log-on)");
}

TEST_F(StartupTasksPageTest, ATaskCannotBeEditedButSwitchedOffAndOnAgain) {
  ShowListed();
  backend.ClickRow(page.ListView5, RowOf("Tray"));
  EXPECT_TRUE(page.Command6[0].Enabled());
  EXPECT_FALSE(page.Command6[2].Enabled()) << "a Run value has no off state";
  backend.ClickRow(page.ListView5, RowOf("Updater"));
  EXPECT_FALSE(page.Command6[0].Enabled());
  ASSERT_TRUE(page.Command6[2].Enabled());
  EXPECT_EQ(page.Command6[2].Caption(), "Disable");

  backend.Click(page.Command6[2]);
  Settle();
  EXPECT_EQ(machine.scheduledTasks.calls, std::vector<std::string>{"Disable \\Updater"});
  EXPECT_FALSE(machine.scheduledTasks.tasks.at("\\Updater").enabled);
  EXPECT_EQ(page.ListView5.SelectedRow(), RowOf("Updater")) << "the row stays selected";
  EXPECT_EQ(page.ListView5.Text(RowOf("Updater"), 3), "Task Scheduler\\Updater (At start-up; disabled)");
  EXPECT_EQ(page.Command6[2].Caption(), "Enable");

  backend.Click(page.Command6[2]);
  Settle();
  EXPECT_TRUE(machine.scheduledTasks.tasks.at("\\Updater").enabled);
  EXPECT_EQ(page.Command6[2].Caption(), "Disable");
}

TEST_F(StartupTasksPageTest, RemovingAsksThenDeletesTheTaskBesideTheRunValue) {
  ShowListed();
  backend.ClickCheckBox(page.ListView5, RowOf("Tray"));
  backend.ClickCheckBox(page.ListView5, RowOf("Updater"));
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Click(page.Command6[1]);
  ASSERT_EQ(backend.ShownBoxes().size(), 2u);
  EXPECT_EQ(backend.ShownBoxes()[1].text, "Remove this entry?\rUpdater");
  Settle();
  EXPECT_EQ(machine.scheduledTasks.calls, std::vector<std::string>{"Delete \\Updater"});
  EXPECT_EQ(RowOf("Updater"), -1);
  EXPECT_EQ(RowOf("Tray"), -1);
  EXPECT_NE(RowOf("Quillon Manager"), -1);
}

TEST_F(StartupTasksPageTest, NoToALaterQuestionStillDeletesTheTaskConfirmedBefore) {
  ShowListed();
  backend.ClickCheckBox(page.ListView5, RowOf("Quillon Manager"));
  backend.ClickCheckBox(page.ListView5, RowOf("Updater"));
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Click(page.Command6[1]);
  Settle();
  EXPECT_EQ(machine.scheduledTasks.calls, std::vector<std::string>{"Delete \\Quillon Manager"});
  EXPECT_EQ(RowOf("Quillon Manager"), -1);
  EXPECT_NE(RowOf("Updater"), -1);
}

TEST_F(StartupTasksPageTest, ARefusedDeleteIsReportedAndTheTaskStaysListed) {
  ShowListed();
  machine.scheduledTasks.refused.insert("\\Updater");
  backend.ClickCheckBox(page.ListView5, RowOf("Updater"));
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Click(page.Command6[1]);
  Settle();
  ASSERT_EQ(backend.ShownBoxes().size(), 2u);
  EXPECT_EQ(backend.ShownBoxes()[1].text, "The task scheduler did not change the task\r\\Updater");
  EXPECT_NE(RowOf("Updater"), -1);
}

TEST_F(StartupTasksPageTest, WithoutASchedulerOnlyTheOtherEntriesAreListed) {
  machine.scheduledTasks.reachable = false;
  ShowListed();
  EXPECT_EQ(page.ListView5.RowCount(), 1);
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(StartupTasksPageTest, AChangeAskedForDuringAListingIsMadeAndShownAfterIt) {
  ShowListed();
  backend.ClickRow(page.ListView5, RowOf("Updater"));
  machine.scheduledTasks.gate.Hold();
  backend.Click(page.Command6[2]);
  page.ShowView(StartupView::Programs);  // a rebuild while the switch is under way
  machine.scheduledTasks.gate.Open();
  Settle();
  EXPECT_EQ(page.ListView5.Text(RowOf("Updater"), 3), "Task Scheduler\\Updater (At start-up; disabled)");
}

TEST_F(StartupTasksPageTest, TheOtherTabsNeverGetTaskRows) {
  machine.scheduledTasks.gate.Hold();
  page.ShowView(StartupView::Programs);
  page.ShowView(StartupView::AddOns);
  machine.scheduledTasks.gate.Open();
  Settle();
  EXPECT_EQ(RowOf("Updater"), -1);
  EXPECT_FALSE(page.Command6[2].Visible());
}

}  // namespace
}  // namespace startup
