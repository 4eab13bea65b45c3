// The task manager page on its own: its refresh timer, what leaving it
// lets go of, the end of the program on its tick, and the applications view
// with the publishers of its programs.
#include <gtest/gtest.h>

#include "tests/tasks/process_page_fixture.h"

namespace tasks {
namespace {

using platform::TrustVerdict;

using TaskManagerPageTest = ProcessPageFixture;

// Showing the page starts Timer4 at Timer1's 3000 ms in place of its own 1000, selects the first
// row, copies its text into Text1 and enables Command4[0]. Advancing the clock by one period lists
// a process added in the meantime.
TEST_F(TaskManagerPageTest, ShowingThePageRefreshesAtTheSamplingPeriod) {
  machine.processes.Add(100, "editor.exe", 4);
  page.Shown();
  EXPECT_TRUE(Timer4.Enabled());
  EXPECT_EQ(Timer4.Interval(), 3000) << "the sampling timer's period, whatever the refresh timer had";
  EXPECT_EQ(page.ListView1.SelectedRow(), 0);
  EXPECT_EQ(page.Text1.Text(), page.ListView1.Text(0));
  EXPECT_TRUE(page.Command4[0].Enabled());
  machine.processes.Add(200, "late.exe", 4);
  backend.Advance(3000);
  EXPECT_NE(Row(200), -1) << "the next tick lists the new process";
}

// Leaving the page stops Timer4, empties the list and the text box, disables the buttons and drops
// the publisher checks still queued. Of the three files, only the one whose check was held at the
// gate gets checked.
TEST_F(TaskManagerPageTest, LeavingThePageStopsItsTimerEmptiesItsViewsAndDropsTheChecksWaiting) {
  for (platform::ProcessId id : {100u, 200u, 300u}) {
    const std::string file = "C:\\apps\\p" + std::to_string(id) + ".exe";
    machine.processes.Add(id, "p" + std::to_string(id) + ".exe", 4, file);
    machine.trust.files[file] = {{id, 1}, {TrustVerdict::Unsigned, ""}};
  }
  machine.trust.gate.Hold();
  page.Shown();
  ASSERT_TRUE(machine.trust.gate.WaitForCaller());
  page.Hidden();
  EXPECT_FALSE(Timer4.Enabled());
  EXPECT_EQ(page.ListView1.RowCount(), 0);
  EXPECT_EQ(page.Text1.Text(), "");
  EXPECT_FALSE(page.Command1.Enabled()) << "nothing left to end";
  EXPECT_FALSE(page.Command4[0].Enabled());
  machine.trust.gate.Open();
  SettlePublishers();
  EXPECT_EQ(machine.trust.checks.size(), 1u) << "only the file under way when the page was left";
}

// With ExitRequested set, a tick unloads the form and stops the timer instead of refreshing.
TEST_F(TaskManagerPageTest, OnceTheExitIsAskedForTheTickClosesTheWindowInsteadOfTickingOn) {
  page.Shown();
  state.ExitRequested = true;
  page.Timer4_Timer();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(Timer4.Enabled());
}

// Tab 2 shows ListView7, the applications view, whose Publisher column takes the verified signer
// once the checks have settled.
TEST_F(TaskManagerPageTest, TheApplicationsViewShowsThePublishersOfItsPrograms) {
  constexpr const char* kEditor = "C:\\apps\\editor.exe";
  machine.processes.Add(100, "editor.exe", 4, kEditor);
  machine.processes.Add(200, "helper.exe", 4, "C:\\apps\\helper.exe");
  machine.processes.windows = {{11, 100, false, false, true, "Untitled - Editor", "Editor", 0xCF0000}};
  machine.trust.files[kEditor] = {{10, 1}, {TrustVerdict::Verified, "Acme Ltd"}};
  page.Shown();
  SettlePublishers();
  page.TarvelTab1_TabClick(2);
  ASSERT_EQ(page.ListView7.RowCount(), 1) << "only the process with a visible main window";
  EXPECT_EQ(page.ListView7.Text(0, kPublisherColumn), "Acme Ltd");
  EXPECT_EQ(page.ListView7.Column(kPublisherColumn).caption, "Publisher");
}

}  // namespace
}  // namespace tasks
