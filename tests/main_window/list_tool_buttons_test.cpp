// The picture buttons of the list pages act on their own page's list: the
// export, the properties of the selected row's file and the web search
// through the tray form's engine popup; and they follow the page's tabs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/service_texts.h"
#include "tests/main_window/fixture.h"

namespace {

// Checks the export, properties and search picture buttons that each list page carries. Export
// opens a save dialog with the page's title, properties shows the selected row's file, and search
// pops up the tray form's engine menu, whose entries open addresses for the row. For each page,
// PageCase gives getters for its buttons and list, a step that adds a row where the fake machine
// lists none, the row text to select, and what each action must produce. ShowPageWithRow starts
// the form, shows the page, and adds and selects that row before a test clicks. Further tests
// click tab captions to see which buttons follow the tab, compare button glyphs, and check that
// the modules search reads the list of the page that asked.
struct PageCase {
  const char* name;
  app::Section section;
  std::function<controls::ListToolButtons&(app::Form5&)> tools;
  std::function<ui::ListView&(app::Form5&)> list;
  // Puts the row the buttons act on into the list, if the page lists none.
  std::function<void(ui::ListView&)> addRow;
  std::string rowText;
  std::string exportTitle;
  std::string file;
  std::string googleAddress;
};

// Used for the pages whose row already comes from the process and listener seeded in the
// constructor.
void NoRowToAdd(ui::ListView&) {}

// Processes and connections both find alpha.exe from the seeded data, while services and startup
// add the path or the row themselves. The Google query quotes the row text, and for services and
// startup also the file name taken from the path, with spaces written as %20: "Print Spooler" with
// C:\apps\spoolsv.exe gives %22Print%20Spooler%22+%22spoolsv.exe%22.
const PageCase kPages[] = {
    {"processes", app::Section::TaskManager, [](app::Form5& f) -> auto& { return f.TaskManager.Tools; },
     [](app::Form5& f) -> auto& { return f.TaskManager.ListView1; }, NoRowToAdd, "alpha.exe",
     "Export List of Active Processes", "C:\\apps\\alpha.exe",
     "https://www.google.com/search?q=%22alpha.exe%22"},
    {"connections", app::Section::Connections, [](app::Form5& f) -> auto& { return f.Connections.Tools; },
     [](app::Form5& f) -> auto& { return f.Connections.ListView20; }, NoRowToAdd, "alpha.exe",
     "Export List of Active Connections", "C:\\apps\\alpha.exe",
     "https://www.google.com/search?q=%22alpha.exe%22"},
    {"services", app::Section::Services, [](app::Form5& f) -> auto& { return f.Services.Tools; },
     [](app::Form5& f) -> auto& { return f.Services.ListView4; },
     [](ui::ListView& list) { list.SetText(list.Key(0), services::service_column::Path, "C:\\apps\\spoolsv.exe"); },
     "Print Spooler", "Export List of Services", "C:\\apps\\spoolsv.exe",
     "https://www.google.com/search?q=%22Print%20Spooler%22+%22spoolsv.exe%22"},
    {"startup", app::Section::Startup, [](app::Form5& f) -> auto& { return f.Startup.Tools; },
     [](app::Form5& f) -> auto& { return f.Startup.ListView5; },
     [](ui::ListView& list) { list.AddRow("tool", {"Tool Tray", "C:\\apps\\tool.exe"}); },
     "Tool Tray", "Export List of StartUp Programs", "C:\\apps\\tool.exe",
     "https://www.google.com/search?q=%22Tool%20Tray%22+%22tool.exe%22"},
};

class ListToolButtonsTest : public Form5Fixture, public ::testing::WithParamInterface<PageCase> {
 protected:
  // Seeds what the processes, connections and services pages list; the startup page gets its row
  // from its case's addRow.
  ListToolButtonsTest() {
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    machine.processes.Add(100, "alpha.exe", 4, "C:\\apps\\alpha.exe");
    machine.processes.Add(200, "beta.exe", 4, "C:\\apps\\beta.exe");
    platform::TcpConnection listening;
    listening.localAddress = {127, 0, 0, 1};
    listening.localPort = {0x1F, 0x90};
    listening.state = 2;
    // Owned by PID 100, so the connections page names alpha.exe on this row.
    listening.owningPid = 100;
    machine.tcp.v4 = {listening};
    machine.services.Add("Spooler", "Print Spooler", platform::ServiceState::Running);
  }

  // Shows the page and selects the row the buttons act on.
  app::Form5& ShowPageWithRow(const PageCase& page) {
    app::Form5& f = Start();
    f.Show();
    f.ShowSection(static_cast<int>(page.section));
    ui::ListView& list = page.list(f);
    // Adds the case's own row before the scan below, so the scan can find it.
    page.addRow(list);
    int row = 0;
    while (row < list.RowCount() && list.Text(row) != page.rowText) ++row;
    EXPECT_LT(row, list.RowCount()) << page.rowText;
    list.SetSelectedRow(row);
    return f;
  }
};

TEST_P(ListToolButtonsTest, EachButtonActsOnItsPagesSelectedRow) {
  const PageCase& page = GetParam();
  // The file is put on the fake shell so that the properties action has a file to show.
  machine.shellFolders.files.insert(page.file);
  app::Form5& f = ShowPageWithRow(page);
  controls::ListToolButtons& tools = page.tools(f);

  backend.Click(tools.Export());  // the save dialog is cancelled
  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  EXPECT_EQ(backend.ShownFileDialogs()[0].title, page.exportTitle);

  backend.Click(tools.Properties());
  EXPECT_EQ(machine.os.propertiesShown, std::vector<std::string>{page.file});

  // Search pops up the tray form's engine menu. Its first entry is checked against the case's
  // Google address.
  backend.Click(tools.Search);
  tray::Form6& tray = *f.TrayForm();
  ASSERT_FALSE(backend.PopupMenus().empty());
  EXPECT_EQ(backend.PopupMenus().back().menu, &tray.search_engines);
  backend.Choose(tray.search_engine_entries[0]);
  EXPECT_EQ(machine.os.opened, std::vector<std::string>{page.googleAddress});
}

TEST_P(ListToolButtonsTest, EveryEngineOfThePopupSearchesForTheRow) {
  const PageCase& page = GetParam();
  app::Form5& f = ShowPageWithRow(page);
  backend.Click(page.tools(f).Search);
  // Chooses every engine entry in turn; each opens one address, so the list of opened addresses
  // follows menu order.
  for (ui::MenuItem& entry : f.TrayForm()->search_engine_entries) backend.Choose(entry);
  ASSERT_EQ(machine.os.opened.size(), 4u);
  // Only the host of each address is checked; the query part is covered by the test above.
  const char* hosts[] = {"google.com", "yahoo.com", "processlibrary.com", "altavista.com"};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NE(machine.os.opened[i].find(hosts[i]), std::string::npos) << machine.os.opened[i];
}

// Names each instance after its page, for example
// Pages/ListToolButtonsTest.EachButtonActsOnItsPagesSelectedRow/services.
INSTANTIATE_TEST_SUITE_P(Pages, ListToolButtonsTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on the caption of a strip's tab, as the user gives it.
void ClickTab(pages::TabbedPage& page, int tab) {
  // Takes the caption rectangle from Pieces and raises both down and up at its top-left corner, so
  // the strip sees a full click on the same point.
  const controls::TarvelTab::Rect caption = page.Strip.Pieces(tab)->caption;
  page.Strip.RaiseMouseDown(ui::MouseButton::Left, 0, caption.left, caption.top);
  page.Strip.RaiseMouseUp(ui::MouseButton::Left, 0, caption.left, caption.top);
}

class ListToolTabsTest : public Form5Fixture {};

// A registry key has no file behind it; the search serves every view.
TEST_F(ListToolTabsTest, PropertiesFollowTheTabAndTheSearchStaysEnabled) {
  // Only processes are seeded, with alpha.exe under PID 0.
  machine.processes.Add(0, "[System Process]");
  machine.processes.Add(100, "alpha.exe", 0, "C:\\apps\\alpha.exe");
  app::Form5& f = Start();
  f.Show();
  struct Strip {
    app::Section section;
    pages::TabbedPage& page;
    controls::ListToolButtons& tools;
    std::vector<int> tabs;
    std::vector<bool> propertiesEnabled;
  };
  // tabs and propertiesEnabled pair up by index. On the task manager, clicking tab 4 and then 1,
  // 2, 3, 4 must give disabled, enabled, enabled, enabled, disabled, so each strip's last tab
  // disables properties while search and export stay enabled.
  const Strip strips[] = {
      {app::Section::TaskManager, f.TaskManager, f.TaskManager.Tools, {4, 1, 2, 3, 4}, {false, true, true, true, false}},
      {app::Section::Connections, f.Connections, f.Connections.Tools, {3, 1, 2, 3}, {false, true, true, false}},
  };
  for (const Strip& strip : strips) {
    f.ShowSection(static_cast<int>(strip.section));
    for (std::size_t i = 0; i < strip.tabs.size(); ++i) {
      ClickTab(strip.page, strip.tabs[i]);
      EXPECT_EQ(strip.tools.Properties().Enabled(), strip.propertiesEnabled[i]) << "tab " << strip.tabs[i];
      EXPECT_TRUE(strip.tools.Search.Enabled()) << "tab " << strip.tabs[i];
      EXPECT_TRUE(strip.tools.Export().Enabled()) << "tab " << strip.tabs[i];
    }
  }
}

TEST_F(ListToolTabsTest, TheShortcutButtonShowsTheSelectedTargetsProperties) {
  // The target is a file of the fake shell, so properties can be shown for it once the row is
  // selected.
  machine.shellFolders.files.insert("C:\\apps\\notes.txt");
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Shortcuts));
  ui::ListView& list = f.Shortcuts.ListView3;
  list.AddRow("s1", {"Notes", "C:\\apps\\notes.txt"});
  // Clicked before any row is selected, so it must show nothing.
  backend.Click(f.Shortcuts.FilePropertiesBtn[3]);
  EXPECT_TRUE(machine.os.propertiesShown.empty());  // nothing selected yet
  list.SetSelectedRow(list.RowCount() - 1);
  backend.Click(f.Shortcuts.FilePropertiesBtn[3]);
  EXPECT_EQ(machine.os.propertiesShown, std::vector<std::string>{"C:\\apps\\notes.txt"});
}

// Every button of a kind shows the same picture, and every button has one.
TEST_F(ListToolTabsTest, ButtonsOfAKindShareTheirPicture) {
  app::Form5& f = Start();
  controls::ListToolButtons* pages[] = {&f.TaskManager.Tools, &f.Connections.Tools, &f.Startup.Tools,
                                        &f.Services.Tools};
  for (controls::ListToolButtons* tools : pages) {
    // Properties is compared with the shortcuts page's properties button; export and search are
    // compared with the task manager's.
    EXPECT_EQ(tools->Properties().Glyph(), f.Shortcuts.FilePropertiesBtn[3].Glyph());
    EXPECT_EQ(tools->Export().Glyph(), f.TaskManager.Tools.Export().Glyph());
    EXPECT_EQ(tools->Search.Glyph(), f.TaskManager.Tools.Search.Glyph());
  }
  // Requires the search glyph to exist and to differ from export's, so the equality checks above
  // cannot pass on null or identical pictures.
  EXPECT_NE(f.TaskManager.Tools.Search.Glyph(), nullptr);
  EXPECT_NE(f.TaskManager.Tools.Search.Glyph(), f.TaskManager.Tools.Export().Glyph());
}

// Both the task manager and the connections page list modules: the search
// takes the row of the page whose button opened the popup.
TEST_F(ListToolTabsTest, TheModulesSearchReadsTheListOfThePageThatAsked) {
  app::Form5& f = Start();
  f.Show();
  f.ShowSection(static_cast<int>(app::Section::TaskManager));
  // Opens each page's modules tab before filling its ListView6; the task manager's tab is 3 and
  // the connections page's is 2.
  ClickTab(f.TaskManager, 3);
  ui::ListView& taskModules = f.TaskManager.ListView6;
  taskModules.AddRow("t", {"C:\\apps\\task.dll"});
  taskModules.SetSelectedKey("t");
  f.ShowSection(static_cast<int>(app::Section::Connections));
  ClickTab(f.Connections, 2);
  ui::ListView& connectionModules = f.Connections.ListView6;
  connectionModules.AddRow("c", {"C:\\apps\\net.dll"});
  connectionModules.SetSelectedKey("c");

  // Command10 of the connections page opens the popup. The engine must read net.dll from that
  // page, not task.dll from the task manager.
  backend.Click(f.Connections.Command10);
  backend.Choose(f.TrayForm()->search_engine_entries[0]);
  EXPECT_EQ(machine.os.opened, std::vector<std::string>{"https://www.google.com/search?q=%22net.dll%22"});
}

}  // namespace
