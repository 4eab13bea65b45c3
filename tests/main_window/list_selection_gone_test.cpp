// The selected row out of sight, on every list page: when the filter, a
// folded branch or a refresh takes the selected row out of the shown rows,
// nothing is selected, and the page shows what it shows with nothing
// selected (no details, the row's buttons disabled). And Ctrl+F finds the
// page's filter box from any control of the page, not only from a list.
#include <gtest/gtest.h>

#include <string>

#include "tasks/process_row.h"
#include "tests/main_window/fixture.h"
#include "tests/support/tcp_rows.h"

namespace {

// Checks each list page of the main window: when a filter or a folded tree branch takes the
// selected row out of the shown rows, the selection empties, the page clears its details and it
// disables the row's buttons. The constructor seeds the fake machine with processes, TCP
// listeners, services and Run values. Show starts the form once and switches sections, and Choose
// selects a key and clicks its row so the page reacts as to a user. The last test presses F, then
// Ctrl+F, on controls of every page, with kCtrl passed to PressKey as the modifier argument.
constexpr int kCtrl = 2;

using test_support::Listening;

class SelectionGoneTest : public Form5Fixture {
 protected:
  // Fills the fake machine before any test calls Start, so the pages can list these entries when
  // the form starts.
  SelectionGoneTest() {
    machine.processes.Add(0, "[System Process]");
    // Each younger than its parent, so that the tree puts them under it.
    machine.processes.Add(4, "System").times.creation = machine.processes.now - 9000;
    // alpha.exe and beta.exe are given parent 4, so in tree view both hang under System.
    machine.processes.Add(100, "alpha.exe", 4, "C:\\alpha.exe").times.creation = machine.processes.now - 5000;
    machine.processes.Add(200, "beta.exe", 4, "C:\\beta.exe").times.creation = machine.processes.now - 4000;
    // Each listener is owned by a PID: alpha.exe on 8080 and beta.exe on 9090. The connections
    // test filters for whichever one is not selected.
    machine.tcp.v4 = {Listening(8080, 100), Listening(9090, 200)};
    machine.services.Add("Spooler", "Print Spooler").description = "Prints the pages";
    // Themes is added as Stopped, so the services test can compare the buttons of a stopped
    // service with those of Spooler.
    machine.services.Add("Themes", "Themes", platform::ServiceState::Stopped).description = "Draws the themes";
    // Two Run values give the startup page exactly two rows, which the startup test asserts before
    // it filters.
    machine.registry.SetString(platform::registry_root::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                               "Helper", "C:\\helper.exe");
    machine.registry.SetString(platform::registry_root::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                               "Other", "C:\\other.exe");
  }
  // Reuses the form if a test has already started it, otherwise starts one. It then makes the form
  // visible and switches to the section by its integer index.
  app::Form5& Show(app::Section section) {
    app::Form5& f = form ? *form : Start();
    f.Show();
    f.ShowSection(static_cast<int>(section));
    return f;
  }
  // Sets the selection by key and then clicks that row at the index FindKey gives, so the page
  // handles it as a user's click.
  void Choose(ui::ListView& list, std::string_view key) {
    list.SetSelectedKey(key);
    backend.ClickRow(list, list.FindKey(key));
  }
};

TEST_F(SelectionGoneTest, ServicesTheDescriptionAndTheButtonsGoWithTheServiceOutOfSight) {
  app::Form5& f = Show(app::Section::Services);
  services::ServicesPage& page = f.Services;
  Choose(page.ListView4, "Spooler");
  ASSERT_EQ(page.Text8.Text(), "Prints the pages");
  ASSERT_TRUE(page.ServicesBtn[1].Enabled()) << "a running service can be stopped";

  // Typing "themes" leaves only the Themes row shown, so the selected Spooler goes out of sight.
  backend.Type(page.Filter.ListFilter, "themes");
  EXPECT_EQ(page.ListView4.SelectedKey(), "");
  EXPECT_EQ(page.Text8.Text(), "") << "no description of a service out of sight";
  // Each of the indexes 0 to 6 must be disabled with no shown selection.
  for (int index = 0; index <= 6; ++index) EXPECT_FALSE(page.ServicesBtn[index].Enabled()) << index;
  EXPECT_FALSE(page.ServiceRestartBtn.Enabled());
  // The Stop handler, called directly, must also refuse and make no service call. A disabled
  // button alone is not enough.
  EXPECT_FALSE(page.ServicesBtn_Click(static_cast<int>(services::ServiceButton::Stop)));
  EXPECT_TRUE(machine.services.calls.empty());

  // Themes is still shown under the filter, so choosing it brings back its description and the
  // buttons a stopped service allows.
  Choose(page.ListView4, "Themes");
  EXPECT_EQ(page.Text8.Text(), "Draws the themes");
  EXPECT_TRUE(page.ServicesBtn[0].Enabled()) << "a stopped service can be started";
  EXPECT_TRUE(page.ServicesBtn[3].Enabled());
}

TEST_F(SelectionGoneTest, StartupTheDetailsAndTheEditButtonGoWithTheEntryOutOfSight) {
  app::Form5& f = Show(app::Section::Startup);
  startup::StartupPage& page = f.Startup;
  ASSERT_EQ(page.ListView5.TotalRowCount(), 2);
  // The first row's key is read from the list rather than assumed, since the page sets its own
  // order and keys.
  const std::string helper = page.ListView5.KeysInOrder()[0];
  Choose(page.ListView5, helper);
  ASSERT_TRUE(page.Command6[0].Enabled());
  ASSERT_FALSE(page.Label55[2].Caption().empty());

  // Filters by the other entry's name. If the first row reads "Helper", typing "other" hides it;
  // otherwise typing "helper" hides "Other".
  const std::string other = page.ListView5.TextOf(helper) == "Helper" ? "other" : "helper";
  backend.Type(page.Filter.ListFilter, other);
  ASSERT_EQ(page.ListView5.RowCount(), 1);
  EXPECT_EQ(page.ListView5.SelectedKey(), "");
  EXPECT_EQ(page.Label55[2].Caption(), "");
  EXPECT_FALSE(page.Command6[0].Enabled()) << "no entry out of sight is edited";
}

TEST_F(SelectionGoneTest, ConnectionsAndSpecialFoldersClearTheirDetails) {
  app::Form5& f = Show(app::Section::Connections);
  connections::ConnectionPage& tcp = f.Connections;
  // The connections page selects its first row by itself when shown, so no Choose is needed.
  ASSERT_EQ(tcp.ListView20.SelectedRow(), 0);
  ASSERT_FALSE(tcp.Text7.Text().empty());
  // Filters for the process that does not own the selected row, so that row drops out whichever
  // listener came first.
  const std::string other = tcp.Text7.Text() == "alpha.exe" ? "beta" : "alpha";
  backend.Type(tcp.Filter.ListFilter, other);
  EXPECT_EQ(tcp.Text7.Text(), "");
  EXPECT_EQ(tcp.Label55[1].Caption(), "");
  EXPECT_FALSE(tcp.Command3.Enabled());
  EXPECT_FALSE(tcp.Command4[1].Enabled());

  Show(app::Section::SpecialFolders);
  listutil::SpecialFoldersPage& folders = f.SpecialFolders;
  ASSERT_GT(folders.ListView2.RowCount(), 1);
  ASSERT_FALSE(folders.Label19[0].Caption().empty());
  // A filter that matches no folder leaves no shown row to stay selected.
  backend.Type(folders.Filter.ListFilter, "no folder holds this");
  EXPECT_EQ(folders.Label19[0].Caption(), "");
  EXPECT_EQ(folders.Label19[1].Caption(), "") << "the path's link opens nothing out of sight";
}

TEST_F(SelectionGoneTest, ProcessesAFoldedBranchAndAnApplicationOutOfSightTakeTheDetails) {
  app::Form5& f = Show(app::Section::TaskManager);
  tasks::ProcessPage& page = f.TaskManager;
  // Turns on the tree view so that processes nest under their parents; the fold below needs this.
  backend.Click(page.CheckTree);
  Choose(page.ListView1, tasks::ProcessKey(100));
  ASSERT_EQ(page.Text1.Text(), "alpha.exe");
  ASSERT_TRUE(page.Command1.Enabled());
  // Folding System (PID 4) hides its child alpha.exe (PID 100), so FindKey gives -1 for it.
  backend.ClickFoldMark(page.ListView1, page.ListView1.FindKey(tasks::ProcessKey(4)));
  EXPECT_EQ(page.ListView1.FindKey(tasks::ProcessKey(100)), -1) << "folded under System";
  EXPECT_EQ(page.Text1.Text(), "");
  EXPECT_FALSE(page.Command1.Enabled());
}

TEST_F(SelectionGoneTest, CtrlFFromAnyControlOfAPageFindsItsFilterBox) {
  app::Form5& f = Start();
  f.Show();
  const struct {
    app::Section section;
    listutil::FilterBox* filter;
    ui::Control* control;
  } cases[] = {
      {app::Section::TaskManager, &f.TaskManager.Filter, &f.TaskManager.CheckTree},
      {app::Section::TaskManager, &f.TaskManager.Filter, &f.TaskManager.Command4[0]},
      {app::Section::TaskManager, &f.TaskManager.Filter, &f.TaskManager.ListView1},
      {app::Section::Services, &f.Services.Filter, &f.Services.ServicesBtn[0]},
      {app::Section::Startup, &f.Startup.Filter, &f.Startup.Command6[1]},
      {app::Section::Connections, &f.Connections.Filter, &f.Connections.Command3},
      {app::Section::Shortcuts, &f.Shortcuts.Filter, &f.Shortcuts.Command5[0]},
      {app::Section::SpecialFolders, &f.SpecialFolders.Filter, &f.SpecialFolders.ListView2},
  };
  // For each case, F alone must leave focus off the filter box, and Ctrl+F must move it there.
  for (const auto& [section, filter, control] : cases) {
    SCOPED_TRACE(control->Name());
    f.ShowSection(static_cast<int>(section));
    control->SetFocus();
    backend.PressKey(*control, 'F');
    EXPECT_NE(backend.Focused(), &filter->ListFilter) << "F alone is the control's own";
    backend.PressKey(*control, 'F', kCtrl);
    EXPECT_EQ(backend.Focused(), &filter->ListFilter);
  }
  // The task manager's drop-down of the modules view is on the page too.
  f.ShowSection(static_cast<int>(app::Section::TaskManager));
  // Shows the modules view, so that its drop-down Combo6 is on the page and can take the key.
  f.TaskManager.ShowModules();
  backend.PressKey(f.TaskManager.Combo6, 'F', kCtrl);
  EXPECT_EQ(backend.Focused(), &f.TaskManager.Filter.ListFilter);
  // Focus starts on the modules list. Ctrl+F on ButtonsLbl[2], a control of the form and not of a
  // page, must leave focus there.
  f.TaskManager.ListView6.SetFocus();
  backend.PressKey(f.ButtonsLbl[2], 'F', kCtrl);
  EXPECT_EQ(backend.Focused(), &f.TaskManager.ListView6) << "the section column is no page's";
}

}  // namespace
