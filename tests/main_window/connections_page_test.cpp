// The connections page in the main window: the list built when the section
// is shown, ending a connection's owner, the tabs that hand the owner over to
// the modules and keys views, and the list menu.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "connections/connection_list.h"
#include "tests/main_window/fixture.h"

namespace {

using connections::ConnectionTab;

constexpr int kConnectionsSection = 10;

platform::TcpConnection Listening(std::uint16_t port, platform::ProcessId pid) {
  platform::TcpConnection row;
  row.localAddress = {127, 0, 0, 1};
  row.localPort = {static_cast<std::uint8_t>(port >> 8), static_cast<std::uint8_t>(port & 0xFF)};
  row.state = 2;
  row.owningPid = pid;
  return row;
}

class ConnectionsPageTest : public Form5Fixture {
 protected:
  ConnectionsPageTest() {
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    machine.processes.Add(100, "alpha.exe", 4, "C:\\alpha.exe");
    machine.processes.Add(200, "beta.exe", 4, "C:\\beta.exe");
    machine.tcp.v4 = {Listening(8080, 100), Listening(9090, 200)};
  }
  app::Form5& ShowConnections() {
    app::Form5& f = Start();
    f.Show();
    backend.Click(f.ButtonsLbl[kConnectionsSection]);
    return f;
  }
  int RowOf(app::Form5& f, std::string_view name) {
    for (int row = 0; row < f.Connections.ListView20.RowCount(); ++row)
      if (f.Connections.ListView20.Text(row) == name) return row;
    return -1;
  }
  void SelectRow(app::Form5& f, std::string_view name) {
    const int row = RowOf(f, name);
    f.Connections.ListView20.SetSelectedRow(row);
    backend.ClickRow(f.Connections.ListView20, row);
  }
};

// A click on the caption of the strip's tab, as the user gives it.
void ClickTab(connections::ConnectionPage& page, int tab) {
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
  EXPECT_EQ(page.Text7.Text(), page.ListView20.Text(0));
  EXPECT_EQ(page.Label55[1].Caption().substr(0, 7), "Title: ");
  EXPECT_TRUE(page.Command3.Enabled());
  EXPECT_TRUE(page.Command4[1].Enabled());
  EXPECT_EQ(page.Strip.ActiveTab(), 1);

  // Nothing refreshes on its own; F5 reads the tables again.
  machine.tcp.v4.push_back(Listening(7070, 200));
  backend.PressKey(page.ListView20, 0x74);
  EXPECT_EQ(page.ListView20.RowCount(), 3);
}

TEST_F(ConnectionsPageTest, TheLanguageFileNamesTheColumnsTabsAndButtons) {
  ShipEnglish();
  // A translation of a few of the page's keys in the shipped file.
  const std::filesystem::path file = appFolder / "Language" / "english.ini";
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  for (auto [from, to] : {std::pair{"220=Process", "220=Prozess"}, {"228=Path", "228=Pfad"},
                          {"FTab3=Modules", "FTab3=Module"}, {"230=Show Modules", "230=Module zeigen"}}) {
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), std::string_view(from).size(), to);
  }
  std::ofstream(file, std::ios::binary) << text;

  connections::ConnectionPage& page = Start().Connections;
  ASSERT_EQ(page.ListView20.ColumnCount(), 9);
  EXPECT_EQ(page.ListView20.Column(1).caption, "Prozess");
  EXPECT_EQ(page.ListView20.Column(5).caption, "Remote Address");
  EXPECT_EQ(page.ListView20.Column(9).caption, "Pfad");
  EXPECT_EQ(page.Strip.TabCaption(2), "Module");
  EXPECT_EQ(page.Strip.TabCaption(3), "Registry Keys");
  EXPECT_EQ(page.Command3.ToolTipText(), "Kill Process");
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
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  backend.Click(f.Connections.Command3);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "Do you really want to end the process 'beta.exe';");
  EXPECT_TRUE(machine.processes.terminated.empty());

  // The list menu's entry does the same while this page is shown.
  const int reads = machine.tcp.reads;
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Choose(f.TaskMenu.end_process_menu);
  EXPECT_EQ(machine.processes.terminated, std::vector<platform::ProcessId>{200});
  EXPECT_GT(machine.tcp.reads, reads) << "the tables are read again right after the end";
}

TEST_F(ConnectionsPageTest, EndProcessLeavesAStrangerWithTheSameIdAlone) {
  app::Form5& f = ShowConnections();
  SelectRow(f, "beta.exe");
  machine.processes.End(200);
  machine.processes.Add(200, "beta.exe").times.creation = machine.processes.now + 10;
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Click(f.Connections.Command3);
  EXPECT_TRUE(machine.processes.terminated.empty());
}

TEST_F(ConnectionsPageTest, ModulesAndKeysTabsShowWhatTheChosenOwnerHolds) {
  machine.processObjects.modules[100] = {"C:\\alpha.exe"};
  machine.processObjects.modules[200] = {"C:\\beta.exe", "C:\\windows\\system32\\kernel32.dll"};
  machine.processObjects.AddHandle(200, 0x40, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE\\Tarvel");
  app::Form5& f = ShowConnections();
  connections::ConnectionPage& page = f.Connections;
  SelectRow(f, "beta.exe");

  // Show Modules (a double click) lists the selected row's owner.
  backend.DoubleClickRow(page.ListView20, RowOf(f, "beta.exe"));
  EXPECT_EQ(page.Strip.ActiveTab(), 2);
  EXPECT_FALSE(page.ListView20.Visible());
  EXPECT_TRUE(page.ListView6.Visible());
  EXPECT_TRUE(page.Combo6.Visible());
  EXPECT_FALSE(page.Command3.Enabled());
  EXPECT_FALSE(page.Command4[1].Enabled());
  EXPECT_EQ(page.ListView6.RowCount(), 2);
  EXPECT_EQ(page.Combo6.Text(), "beta.exe");

  ClickTab(page, 3);
  EXPECT_TRUE(page.ListView8.Visible());
  EXPECT_FALSE(page.ListView6.Visible());
  ASSERT_EQ(page.ListView8.RowCount(), 1);
  EXPECT_EQ(page.ListView8.Text(0), "HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVEL");

  // Another owner chosen in the drop-down: its modules, and its row chosen.
  ClickTab(page, 2);
  backend.Select(page.Combo6, RowOf(f, "alpha.exe"));
  EXPECT_EQ(page.ListView6.RowCount(), 1);
  EXPECT_EQ(page.Text7.Text(), "alpha.exe");

  ClickTab(page, 1);
  EXPECT_TRUE(page.ListView20.Visible());
  EXPECT_FALSE(page.ListView6.Visible());
  EXPECT_FALSE(page.Combo6.Visible());
  EXPECT_TRUE(page.Command3.Enabled());
}

TEST_F(ConnectionsPageTest, RightButtonOpensTheListMenuWithTheProcessEntries) {
  app::Form5& f = ShowConnections();
  backend.RightClickRow(f.Connections.ListView20, 1);
  ASSERT_EQ(backend.PopupMenus().size(), 1u);
  EXPECT_EQ(backend.PopupMenus()[0].menu, &f.HiddenMenuTaskManager);
  EXPECT_TRUE(f.TaskMenu.end_process_menu.Visible());
  EXPECT_FALSE(f.TaskMenu.edit_item_menu.Visible());
}

TEST_F(ConnectionsPageTest, AnotherSectionEmptiesTheList) {
  app::Form5& f = ShowConnections();
  backend.Click(f.ButtonsLbl[0]);
  EXPECT_EQ(f.Connections.ListView20.RowCount(), 0);
  EXPECT_TRUE(f.Connections.Text7.Text().empty());
}

}  // namespace
