// The connections page in the main window: the list built when the section
// is shown and kept live by the refresh timer, ending a connection's owner,
// the tabs that hand the owner over to the modules and keys views, and the
// list menu.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "connections/connection_list.h"
#include "tests/main_window/fixture.h"
#include "tests/support/tcp_rows.h"

namespace {

using connections::ConnectionTab;

// Index into ButtonsLbl that ShowConnections clicks to open this section; other tests here click
// indices 0 and 2 to leave it.
constexpr int kConnectionsSection = 10;

using test_support::Listening;

// Every test starts from the same two rows: alpha (id 100) listening on 8080 and beta (id 200) on
// 9090. Ids 0 and 4 own no port unless a test adds one.
class ConnectionsPageTest : public Form5Fixture {
 protected:
  // The processes are registered before any test calls Start, so the window finds them on its
  // first read of the tables.
  ConnectionsPageTest() {
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    machine.processes.Add(100, "alpha.exe", 4, "C:\\alpha.exe");
    machine.processes.Add(200, "beta.exe", 4, "C:\\beta.exe");
    machine.tcp.v4 = {Listening(8080, 100), Listening(9090, 200)};
  }
  // The click on the section's label builds the list; Start alone loads the window without it.
  app::Form5& ShowConnections() {
    app::Form5& f = Start();
    f.Show();
    backend.Click(f.ButtonsLbl[kConnectionsSection]);
    return f;
  }
  // Linear scan of the first column. It returns -1 when no row matches, and SelectRow passes that
  // on unchanged. The idle process's row has an empty name, so it is found with "".
  int RowOf(app::Form5& f, std::string_view name) {
    for (int row = 0; row < f.Connections.ListView20.RowCount(); ++row)
      if (f.Connections.ListView20.Text(row) == name) return row;
    return -1;
  }
  // Sets the selection first and then raises the row click, so the page sees both, as a user's
  // click would give them.
  void SelectRow(app::Form5& f, std::string_view name) {
    const int row = RowOf(f, name);
    f.Connections.ListView20.SetSelectedRow(row);
    backend.ClickRow(f.Connections.ListView20, row);
  }
  // Moves the clock by exactly the time left until Timer4 is due, so one tick fires. For example,
  // due at 3000 with now at 2200, it advances 800.
  void NextTick(app::Form5& f) { backend.Advance(backend.DueTime(f.Timer4) - backend.Now()); }
  // Returns the texts in display order, so a test checks the sort as well as the content.
  std::vector<std::string> LocalPorts(app::Form5& f) {
    std::vector<std::string> ports;
    for (int row = 0; row < f.Connections.ListView20.RowCount(); ++row)
      ports.push_back(f.Connections.ListView20.Text(row, connections::kLocalPortColumn));
    return ports;
  }
};

// A click on the caption of the strip's tab, as the user gives it.
void ClickTab(connections::ConnectionPage& page, int tab) {
  // Press and release at the same point, the caption's top-left corner, is what the strip takes as
  // a click on that tab.
  const controls::TarvelTab::Rect caption = page.Strip.Pieces(tab)->caption;
  page.Strip.RaiseMouseDown(ui::MouseButton::Left, 0, caption.left, caption.top);
  page.Strip.RaiseMouseUp(ui::MouseButton::Left, 0, caption.left, caption.top);
}

TEST_F(ConnectionsPageTest, ShowingTheSectionListsTheConnectionsAndChoosesTheFirst) {
  app::Form5& f = ShowConnections();
  connections::ConnectionPage& page = f.Connections;
  EXPECT_TRUE(f.Frame1[8].Visible());
  ASSERT_EQ(page.ListView20.RowCount(), 2);
  EXPECT_EQ(page.ListView20.SelectedRow(), 0);
  // Text7 mirrors the first column of the chosen row.
  EXPECT_EQ(page.Text7.Text(), page.ListView20.Text(0));
  // Only the fixed prefix is checked; the rest of the caption depends on the process.
  EXPECT_EQ(page.Label55[1].Caption().substr(0, 7), "Title: ");
  EXPECT_TRUE(page.Command3.Enabled());
  EXPECT_TRUE(page.Command4[1].Enabled());
  // Tab 1 is the connections list; the tests below use 2 for modules and 3 for registry keys.
  EXPECT_EQ(page.Strip.ActiveTab(), 1);

  // F5 builds the list again.
  machine.tcp.v4.push_back(Listening(7070, 200));
  backend.PressKey(page.ListView20, 0x74);
  // The pushed 7070 row is the third row.
  EXPECT_EQ(page.ListView20.RowCount(), 3);
}

// A refresh keeps the user's sort and keeps the selection on the same connection rather than on
// the same row index.
TEST_F(ConnectionsPageTest, EachTickShowsThePortsAsTheyAreNowInTheUsersOrder) {
  app::Form5& f = ShowConnections();
  connections::ConnectionPage& page = f.Connections;
  EXPECT_TRUE(f.Timer4.Enabled());
  // Timer4 runs at the same interval as Timer1, the sampling timer that the fixture's Tick drives.
  EXPECT_EQ(f.Timer4.Interval(), f.Timer1.Interval());
  // The user sorts by local port, twice for descending, and chooses beta's row.
  backend.ClickColumn(page.ListView20, connections::kLocalPortColumn);
  // The first click sorts ascending and the second descending, which puts 9090 before 8080.
  backend.ClickColumn(page.ListView20, connections::kLocalPortColumn);
  SelectRow(f, "beta.exe");
  ASSERT_EQ(LocalPorts(f), (std::vector<std::string>{"9090", "8080"}));

  machine.tcp.v4.push_back(Listening(8500, 100));
  NextTick(f);
  // 8500 lands between 9090 and 8080, so the new row is sorted in rather than appended.
  EXPECT_EQ(LocalPorts(f), (std::vector<std::string>{"9090", "8500", "8080"}));
  EXPECT_EQ(page.ListView20.Text(page.ListView20.SelectedRow()), "beta.exe");
  EXPECT_EQ(page.Text7.Text(), "beta.exe");

  // v4 is now 8080, 9090, 8500, so begin() is alpha's 8080.
  machine.tcp.v4.erase(machine.tcp.v4.begin());  // 8080 closes
  NextTick(f);
  EXPECT_EQ(LocalPorts(f), (std::vector<std::string>{"9090", "8500"}));
  // The key holds protocol, local address, remote address and owner id; it still names beta's
  // listening socket.
  EXPECT_EQ(page.ListView20.SelectedKey(), "TCP 127.0.0.1:9090 0.0.0.0:0 200");

  // The chosen connection closes: nothing is left to act on.
  machine.tcp.v4.erase(machine.tcp.v4.begin());  // 9090
  // v4 now holds only alpha's 8500.
  NextTick(f);
  EXPECT_EQ(LocalPorts(f), (std::vector<std::string>{"8500"}));
  // With its connection gone the selection is cleared rather than moved to a neighbour, and Text7
  // and Command3 follow it.
  EXPECT_EQ(page.ListView20.SelectedRow(), -1);
  EXPECT_TRUE(page.Text7.Text().empty());
  EXPECT_FALSE(page.Command3.Enabled());
  // The timer keeps running with nothing chosen, so new rows still appear.
  EXPECT_TRUE(f.Timer4.Enabled());
}

TEST_F(ConnectionsPageTest, NothingIsReadWhileTheListIsNotOnScreen) {
  app::Form5& f = ShowConnections();
  const int reads = machine.tcp.reads;
  // The modules tab covers the list.
  ClickTab(f.Connections, 2);
  // With the modules tab in front, the tick reads no table.
  NextTick(f);
  EXPECT_EQ(machine.tcp.reads, reads);
  // The window is hidden in the notification area.
  ClickTab(f.Connections, 1);
  // Counted after tab 1 is back in front, so only the hidden ticks below are measured.
  const int shownReads = machine.tcp.reads;
  f.Hide();
  // The handler is called directly, so this checks that the handler itself does nothing while the
  // window is hidden, not merely that the timer stops.
  for (int tick = 0; tick < 3; ++tick) f.Connections.Timer4_Timer();
  EXPECT_EQ(machine.tcp.reads, shownReads);
  // Another section: the timer serves the process list, or nothing at all.
  f.Show();
  backend.Click(f.ButtonsLbl[0]);
  // Section 0 switches Timer4 off altogether.
  EXPECT_FALSE(f.Timer4.Enabled());
  // Section 2's list uses Timer4 instead: its tick takes one process snapshot and no TCP read.
  backend.Click(f.ButtonsLbl[2]);
  const int snapshots = machine.processes.snapshots;
  NextTick(f);
  EXPECT_EQ(machine.tcp.reads, shownReads);
  EXPECT_EQ(machine.processes.snapshots, snapshots + 1) << "the process list refreshed";
}

TEST_F(ConnectionsPageTest, ARowOfTheIdleProcessOffersNoProcessAction) {
  // Owner id 0 is the fixture's "[System Process]"; its row shows an empty name, which RowOf finds
  // with "".
  machine.tcp.v4.push_back(Listening(5355, 0));
  app::Form5& f = ShowConnections();
  connections::ConnectionPage& page = f.Connections;
  const int idle = RowOf(f, "");
  ASSERT_GE(idle, 0);
  // The right click both selects the idle row and opens the list menu.
  backend.RightClickRow(page.ListView20, idle);
  EXPECT_FALSE(page.Command3.Enabled());
  EXPECT_FALSE(page.Command4[1].Enabled());
  ASSERT_EQ(backend.PopupMenus().size(), 1u);
  // The entry stays visible but disabled, unlike the process page's entries, which are hidden
  // here.
  EXPECT_TRUE(f.ListTools().Menu().end_owner_menu.Visible());
  EXPECT_FALSE(f.ListTools().Menu().end_owner_menu.Enabled());
  EXPECT_FALSE(f.ListTools().Menu().owner_modules_menu.Enabled());
  // Nor do a key or a double click reach it.
  backend.Choose(f.ListTools().Menu().end_owner_menu);
  backend.PressKey(page.ListView20, 0x0D);
  EXPECT_TRUE(backend.ShownBoxes().empty());
  EXPECT_EQ(page.Strip.ActiveTab(), 1);

  // Choosing alpha enables everything again, so the disabled state follows the chosen row.
  backend.RightClickRow(page.ListView20, RowOf(f, "alpha.exe"));
  EXPECT_TRUE(page.Command3.Enabled());
  EXPECT_TRUE(f.ListTools().Menu().end_owner_menu.Enabled());
  EXPECT_TRUE(f.ListTools().Menu().owner_modules_menu.Enabled());
}

TEST_F(ConnectionsPageTest, TheLanguageFileNamesTheColumnsTabsAndButtons) {
  ShipEnglish();
  // A translation of a few of the page's keys in the shipped file.
  const std::filesystem::path file = appFolder / "Language" / "english.ini";
  // Read and written in binary, so the file's line endings come back unchanged.
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // Each pair swaps one key's value in place. The assert stops the test first if a key is missing,
  // because find would return npos and replace would throw.
  for (auto [from, to] : {std::pair{"220=Process", "220=Prozess"}, {"228=Path", "228=Pfad"},
                          {"FTab3=Modules", "FTab3=Module"}, {"230=Show Modules", "230=Module zeigen"}}) {
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), std::string_view(from).size(), to);
  }
  // The temporary stream is flushed and closed at the end of this statement, before Start reads
  // the file.
  std::ofstream(file, std::ios::binary) << text;

  // No section click is needed: the captions are set when the window loads.
  connections::ConnectionPage& page = Start().Connections;
  // ColumnCount is 9 and Column(9) is read, so columns are numbered from 1.
  ASSERT_EQ(page.ListView20.ColumnCount(), 9);
  EXPECT_EQ(page.ListView20.Column(1).caption, "Prozess");
  // Keys not translated here keep their English captions.
  EXPECT_EQ(page.ListView20.Column(5).caption, "Remote Address");
  EXPECT_EQ(page.ListView20.Column(9).caption, "Pfad");
  EXPECT_EQ(page.Strip.TabCaption(2), "Module");
  EXPECT_EQ(page.Strip.TabCaption(3), "Registry Keys");
  EXPECT_EQ(page.Command3.ToolTipText(), "Kill Process");
  // This tooltip takes key 230, the one translated above.
  EXPECT_EQ(page.Command4[1].ToolTipText(), "Module zeigen");
}

TEST_F(ConnectionsPageTest, WithoutConnectionsTheButtonsStayOff) {
  machine.tcp.v4.clear();
  app::Form5& f = ShowConnections();
  EXPECT_EQ(f.Connections.ListView20.RowCount(), 0);
  EXPECT_FALSE(f.Connections.Command3.Enabled());
  EXPECT_FALSE(f.Connections.Command4[1].Enabled());
}

TEST_F(ConnectionsPageTest, EndProcessAsksThenEndsTheOwnerAndBuildsTheListAgain) {
  ShipEnglish();
  app::Form5& f = ShowConnections();
  SelectRow(f, "beta.exe");
  // The scripted answer is given to the next box shown.
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Click(f.Connections.Command3);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  // The exact text of the shipped English file.
  EXPECT_EQ(backend.ShownBoxes()[0].text, "Do you really want to end the process 'beta.exe';");
  EXPECT_TRUE(machine.processes.terminated.empty());

  // The list menu's entry does the same.
  const int reads = machine.tcp.reads;
  // The menu entry acts on the same selected row as Command3.
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Choose(f.ListTools().Menu().end_owner_menu);
  EXPECT_EQ(machine.processes.terminated, std::vector<platform::ProcessId>{200});
  // The read happens right after the end, without waiting for a tick.
  EXPECT_GT(machine.tcp.reads, reads) << "the tables are read again right after the end";
}

TEST_F(ConnectionsPageTest, EndProcessLeavesAStrangerWithTheSameIdAlone) {
  app::Form5& f = ShowConnections();
  SelectRow(f, "beta.exe");
  // Beta ends and a new process takes id 200 with a creation time 10 later. The only difference
  // between them is that time, so the page must tell them apart by more than the id.
  machine.processes.End(200);
  machine.processes.Add(200, "beta.exe").times.creation = machine.processes.now + 10;
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Click(f.Connections.Command3);
  EXPECT_TRUE(machine.processes.terminated.empty());
  // Only the question box appears; no failure box follows.
  EXPECT_EQ(backend.ShownBoxes().size(), 1u) << "the owner asked about was gone: nothing was refused";
}

TEST_F(ConnectionsPageTest, EndProcessRefusedSaysWhichProcessAndTheSystemsReason) {
  app::Form5& f = ShowConnections();
  SelectRow(f, "beta.exe");
  // The fake then refuses the termination with access denied, code 5.
  machine.processes.Find(200)->terminable = false;
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Click(f.Connections.Command3);
  // Box 0 is the question and box 1 the failure.
  ASSERT_EQ(backend.ShownBoxes().size(), 2u);
  EXPECT_EQ(backend.ShownBoxes()[1].text,
            "The process \"beta.exe\" (ID 200) could not be ended:\r5 - Access is denied.");
  EXPECT_EQ(backend.ShownBoxes()[1].style, ui::mb::Exclamation);
}

TEST_F(ConnectionsPageTest, ModulesAndKeysTabsShowWhatTheChosenOwnerHolds) {
  machine.processObjects.modules[100] = {"C:\\alpha.exe"};
  machine.processObjects.modules[200] = {"C:\\beta.exe", "C:\\windows\\system32\\kernel32.dll"};
  // Handle 0x40 is a Key object in beta's handle table; the keys view shows it in HKEY form and
  // upper case.
  machine.processObjects.AddHandle(200, 0x40, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE\\Tarvel");
  app::Form5& f = ShowConnections();
  connections::ConnectionPage& page = f.Connections;
  SelectRow(f, "beta.exe");

  // Show Modules (a double click) lists the selected row's owner.
  backend.DoubleClickRow(page.ListView20, RowOf(f, "beta.exe"));
  // Listing runs off the window thread. listed() runs posted messages until ListingObjects turns
  // false, and fails if none are left before then.
  const auto listed = [&] { RunPostedWhile([&] { return page.ListingObjects(); }); };
  listed();
  EXPECT_EQ(page.Strip.ActiveTab(), 2);
  EXPECT_FALSE(page.ListView20.Visible());
  EXPECT_TRUE(page.ListView6.Visible());
  EXPECT_TRUE(page.Combo6.Visible());
  // Both buttons act on the list's row, so they are off while the list is hidden.
  EXPECT_FALSE(page.Command3.Enabled());
  EXPECT_FALSE(page.Command4[1].Enabled());
  EXPECT_EQ(page.ListView6.RowCount(), 2);
  EXPECT_EQ(page.Combo6.Text(), "beta.exe");

  // The keys tab lists objects of the same owner that Combo6 names.
  ClickTab(page, 3);
  listed();
  EXPECT_TRUE(page.ListView8.Visible());
  EXPECT_FALSE(page.ListView6.Visible());
  ASSERT_EQ(page.ListView8.RowCount(), 1);
  EXPECT_EQ(page.ListView8.Text(0), "HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVEL");

  // Another owner chosen in the drop-down: its modules, and its row chosen.
  ClickTab(page, 2);
  // A list row is passed as the combo index, so this relies on Combo6 holding the owners in the
  // list's row order.
  backend.Select(page.Combo6, RowOf(f, "alpha.exe"));
  listed();
  EXPECT_EQ(page.ListView6.RowCount(), 1);
  // Choosing in the combo also chooses the owner's row in the list, which Text7 shows.
  EXPECT_EQ(page.Text7.Text(), "alpha.exe");

  ClickTab(page, 1);
  EXPECT_TRUE(page.ListView20.Visible());
  EXPECT_FALSE(page.ListView6.Visible());
  EXPECT_FALSE(page.Combo6.Visible());
  EXPECT_TRUE(page.Command3.Enabled());
}

TEST_F(ConnectionsPageTest, WithAFilterTypedShowModulesListsTheSelectedRowsOwnerAndKeepsItSelected) {
  machine.processObjects.modules[100] = {"C:\\alpha.exe"};
  machine.processObjects.modules[200] = {"C:\\beta.exe", "C:\\windows\\system32\\kernel32.dll"};
  app::Form5& f = ShowConnections();
  connections::ConnectionPage& page = f.Connections;
  // The filter hides alpha's row; RowCount counts only the rows left visible.
  backend.Type(page.Filter.ListFilter, "beta");
  ASSERT_EQ(page.ListView20.RowCount(), 1);
  SelectRow(f, "beta.exe");
  // Kept so the test can check that the selection survives the listing.
  const std::string beta = page.ListView20.SelectedKey();

  backend.DoubleClickRow(page.ListView20, RowOf(f, "beta.exe"));
  RunPostedWhile([&] { return page.ListingObjects(); });
  EXPECT_EQ(page.Combo6.Text(), "beta.exe");
  EXPECT_EQ(page.ListView6.TotalRowCount(), 2) << "beta's modules, not those of the first row out of sight";
  EXPECT_EQ(page.ListView20.SelectedKey(), beta) << "the next End Process acts on the row the user chose";
}

TEST_F(ConnectionsPageTest, RightButtonOpensTheListMenuWithWhatActsOnTheOwner) {
  app::Form5& f = ShowConnections();
  // Row 1 is one of the two default rows; any owner row gives the same menu.
  backend.RightClickRow(f.Connections.ListView20, 1);
  ASSERT_EQ(backend.PopupMenus().size(), 1u);
  // The popup is the list-tools menu that the process page also uses; each page shows or hides
  // entries on it.
  EXPECT_EQ(backend.PopupMenus()[0].menu, &f.ListTools().Menu().Root());
  tasks::TaskManagerMenu& menu = f.ListTools().Menu();
  EXPECT_EQ(menu.end_owner_menu.Caption(), "End Owning Process");
  for (ui::MenuItem* shown : {&menu.end_owner_menu, &menu.owner_modules_menu, &menu.file_properties_menu,
                              &menu.copy_menu, &menu.export_list_menu, &menu.googleit_menu})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  // The process page's entries, which would act on its own selection.
  for (ui::MenuItem* hidden : {&menu.end_process_menu, &menu.show_modules_menu, &menu.set_priority_menu,
                               &menu.edit_item_menu, &menu.open_folder_menu})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();

  // The owner's modules, as the button shows them.
  SelectRow(f, "beta.exe");
  // The menu entry does what a double click does: the modules tab for the selected row's owner.
  backend.Choose(menu.owner_modules_menu);
  EXPECT_EQ(f.Connections.Strip.ActiveTab(), 2);
  EXPECT_EQ(f.Connections.Combo6.Text(), "beta.exe");
}

TEST_F(ConnectionsPageTest, AnotherSectionEmptiesTheList) {
  app::Form5& f = ShowConnections();
  // Section 0 is another section; leaving clears both the rows and Text7.
  backend.Click(f.ButtonsLbl[0]);
  EXPECT_EQ(f.Connections.ListView20.RowCount(), 0);
  EXPECT_TRUE(f.Connections.Text7.Text().empty());
}

}  // namespace
