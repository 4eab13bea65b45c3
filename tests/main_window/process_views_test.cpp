// The task manager page's views: the applications list that follows the
// process list, and the modules and open keys of the process chosen in the
// drop-down, reached from the tabs, the button and the lists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/text_edit.h"
#include "tasks/process_row.h"
#include "tests/main_window/fixture.h"

namespace {

// Key code pressed on the applications list to open the modules of its selected process.
constexpr int kEnter = 0x0D;

// Seeds two applications and two background processes under System, and adds helpers to switch
// tabs, run a refresh and read list contents.
class ProcessViewsTest : public Form5Fixture {
 protected:
  // notepad (100) and calc (300) each get a window through AddApplication; System and worker.exe
  // get none, so they never show in the applications list.
  ProcessViewsTest() {
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    AddApplication(100, "notepad.exe");
    machine.processes.Add(200, "worker.exe", 4);
    AddApplication(300, "calc.exe");
  }
  // Adds the process under System with an executable path in the windows folder, plus one top
  // window built from the ID (first field id * 10, then the ID itself) and captioned after the
  // name. That window is what makes the process show as an application.
  void AddApplication(platform::ProcessId id, const std::string& name) {
    machine.processes.Add(id, name, 4, "C:\\windows\\" + name);
    machine.processes.windows.push_back(
        platform::TopWindow{id * 10, id, false, false, true, name + " window", "Main", 0xCF0000});
  }
  // Starts the window and opens the process page through the section button at index 2.
  app::Form5& ShowTasks() {
    app::Form5& f = Start();
    f.Show();
    backend.Click(f.ButtonsLbl[2]);
    return f;
  }
  // Presses and releases the left button at the top-left corner of the tab's caption rectangle. As
  // the tests below use it, tab 1 is processes, 2 applications, 3 modules and 4 open keys.
  void ClickTab(app::Form5& f, int tab) {
    const controls::TarvelTab::Rect caption = f.TaskManager.Strip.Pieces(tab)->caption;
    f.TaskManager.Strip.RaiseMouseDown(ui::MouseButton::Left, 0, caption.left, caption.top);
    f.TaskManager.Strip.RaiseMouseUp(ui::MouseButton::Left, 0, caption.left, caption.top);
  }
  // Advances the clock exactly to Timer4's due time, so one refresh runs.
  void NextTick(app::Form5& f) { backend.Advance(backend.DueTime(f.Timer4) - backend.Now()); }
  // Row keys in display order; each key is "@" followed by the process ID.
  static std::vector<std::string> Keys(const ui::ListView& list) {
    std::vector<std::string> keys;
    for (int row = 0; row < list.RowCount(); ++row) keys.push_back(list.Key(row));
    return keys;
  }
  // First-column texts of every row, in display order.
  static std::vector<std::string> Texts(const ui::ListView& list) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.RowCount(); ++row) texts.push_back(list.Text(row));
    return texts;
  }
};

// Switching to applications selects the first row, calc (@300). A refresh that builds the three
// rows anew keeps that selection, the name box and the enabled button.
TEST_F(ProcessViewsTest, TheChosenApplicationStaysThroughARefreshAndGoesWithTheFilter) {
  app::Form5& f = ShowTasks();
  tasks::ProcessPage& page = f.TaskManager;
  ClickTab(f, 2);
  ASSERT_EQ(page.ListView7.SelectedKey(), "@300");
  AddApplication(400, "paint.exe");
  NextTick(f);
  ASSERT_EQ(page.ListView7.RowCount(), 3) << "the refresh made the list anew";
  EXPECT_EQ(page.ListView7.SelectedKey(), "@300");
  EXPECT_EQ(page.Text1.Text(), "calc.exe");
  EXPECT_TRUE(page.Command1.Enabled());

  // Typing "paint" hides calc. That clears the selection in both lists, empties the name box and
  // disables the button, so nothing out of sight can be ended.
  backend.Type(page.Filter.ListFilter, "paint");
  EXPECT_EQ(page.ListView7.SelectedKey(), "");
  EXPECT_EQ(page.ListView1.SelectedKey(), "") << "End Process has nothing out of sight to end";
  EXPECT_EQ(page.Text1.Text(), "");
  EXPECT_FALSE(page.Command1.Enabled());
}

TEST_F(ProcessViewsTest, ApplicationsFollowTheProcessList) {
  app::Form5& f = ShowTasks();
  tasks::ProcessPage& page = f.TaskManager;
  // A width set on the process list before the switch, to show that column widths carry over to
  // the applications list.
  page.ListView1.SetColumnWidth(4, 2222);

  ClickTab(f, 2);
  EXPECT_TRUE(page.ListView7.Visible());
  EXPECT_FALSE(page.ListView1.Visible());
  EXPECT_EQ(page.View(), tasks::ProcessView::Applications);
  EXPECT_EQ(Keys(page.ListView7), (std::vector<std::string>{"@300", "@100"}));
  EXPECT_EQ(page.ListView7.Column(4).width, 2222) << "the widths come along";
  EXPECT_EQ(page.ListView7.SelectedRow(), 0);
  EXPECT_EQ(page.Text1.Text(), "calc.exe") << "the first application is the selected process";

  machine.processes.End(100);
  // 64 << 20 is 67,108,864 bytes; 67,108,864 / 1024 = 65,536, which the list shows with a group
  // separator.
  machine.processes.Find(300)->memory.workingSet = 64 << 20;
  AddApplication(400, "paint.exe");
  machine.processes.Add(500, "quiet.exe", 4);
  NextTick(f);
  EXPECT_EQ(Keys(page.ListView7), (std::vector<std::string>{"@400", "@300"}))
      << "an ended application leaves, a new one comes, a background process stays out";
  const int calc = page.ListView7.FindKey("@300");
  EXPECT_EQ(page.ListView7.Text(calc, tasks::kWorkingSetColumn), "65,536");

  // A width set on the applications list travels back to the process list when tab 1 is shown.
  page.ListView7.SetColumnWidth(4, 3333);
  ClickTab(f, 1);
  EXPECT_TRUE(page.ListView1.Visible());
  EXPECT_FALSE(page.ListView7.Visible());
  EXPECT_EQ(page.View(), tasks::ProcessView::Processes);
  EXPECT_EQ(page.ListView1.Column(4).width, 3333);
}

// Both processes are named svchost.exe, so only listing 601's two modules shows the selection was
// followed by ID and not by name.
TEST_F(ProcessViewsTest, ShowModulesListsTheSelectedOneOfTwoSameNamedProcesses) {
  machine.processes.Add(600, "svchost.exe", 4);
  machine.processes.Add(601, "svchost.exe", 4);
  machine.processObjects.modules[600] = {"C:\\first.dll"};
  machine.processObjects.modules[601] = {"C:\\second.dll", "C:\\windows\\system32\\kernel32.dll"};
  machine.processObjects.AddHandle(601, 0x40, "Key", "\\REGISTRY\\MACHINE\\SOFTWARE\\Tarvel");
  app::Form5& f = ShowTasks();
  tasks::ProcessPage& page = f.TaskManager;
  const int second = page.ListView1.FindKey("@601");
  page.ListView1.SetSelectedRow(second);
  backend.ClickRow(page.ListView1, second);

  backend.Click(page.Command4[0]);
  // Show Modules lists in posted steps; listed() runs posted work while ListingObjects() is true,
  // so the checks see the finished list.
  const auto listed = [&] { RunPostedWhile([&] { return page.ListingObjects(); }); };
  listed();
  EXPECT_EQ(page.Strip.ActiveTab(), 3);
  EXPECT_TRUE(page.ListView6.Visible());
  EXPECT_TRUE(page.Combo6.Visible());
  EXPECT_FALSE(page.ListView1.Visible());
  // The drop-down's index equals the row of 601 in the process list.
  EXPECT_EQ(page.Combo6.ListIndex(), second);
  EXPECT_EQ(Texts(page.ListView6),
            (std::vector<std::string>{"C:\\second.dll", "C:\\windows\\system32\\kernel32.dll"}));
  // While the objects are shown, End Process and Show Modules are both disabled.
  EXPECT_FALSE(page.Command1.Enabled());
  EXPECT_FALSE(page.Command4[0].Enabled());

  ClickTab(f, 4);
  listed();
  EXPECT_TRUE(page.ListView8.Visible());
  EXPECT_FALSE(page.ListView6.Visible());
  // The key's native path comes back with its root written as HKEY_LOCAL_MACHINE and the rest in
  // capitals.
  EXPECT_EQ(Texts(page.ListView8), std::vector<std::string>{"HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVEL"});

  // Another entry of the drop-down: its keys, and it becomes the selected process.
  page.Combo6.SetListIndex(page.ListView1.FindKey("@600"));
  listed();
  // 600 has no handles, so the key list is empty; picking 600 in the drop-down also moves the
  // process list's selection to it.
  EXPECT_EQ(page.ListView8.RowCount(), 0);
  EXPECT_EQ(page.ListView1.SelectedRow(), page.ListView1.FindKey("@600"));

  // Back on processes the drop-down hides, End Process is enabled again and Timer4 keeps running.
  ClickTab(f, 1);
  EXPECT_FALSE(page.Combo6.Visible());
  EXPECT_TRUE(page.Command1.Enabled());
  EXPECT_TRUE(f.Timer4.Enabled()) << "the list keeps refreshing";
}

TEST_F(ProcessViewsTest, WithTheTreeOnAndAFilterTypedShowModulesListsTheSelectedProcess) {
  machine.processes.Add(600, "svchost.exe", 4);
  machine.processes.Add(601, "svchost.exe", 600);
  // Named so that the filter keeps the module rows in sight too.
  machine.processObjects.modules[600] = {"C:\\svchost-first.dll"};
  machine.processObjects.modules[601] = {"C:\\svchost-second.dll"};
  app::Form5& f = ShowTasks();
  tasks::ProcessPage& page = f.TaskManager;
  backend.Click(page.CheckTree);
  backend.Type(page.Filter.ListFilter, "svchost");
  // The row of 601 is looked up after the tree and the filter have both changed the list, rather
  // than taken from the unfiltered order.
  const int second = page.ListView1.FindKey("@601");
  // FindKey gives a negative index when the key is not among the shown rows, so this checks that
  // the filter kept 601.
  ASSERT_GE(second, 0);
  page.ListView1.SetSelectedRow(second);
  backend.ClickRow(page.ListView1, second);

  backend.Click(page.Command4[0]);
  RunPostedWhile([&] { return page.ListingObjects(); });
  EXPECT_EQ(Texts(page.ListView6), std::vector<std::string>{"C:\\svchost-second.dll"});
  EXPECT_EQ(page.ListView1.SelectedKey(), "@601") << "the next End Process acts on the process the user chose";
}

// A priority picked from the menu with notepad selected in the applications list sets the process
// to High, and both lists show it without waiting for a tick.
TEST_F(ProcessViewsTest, TheApplicationsListOpensModulesAndTakesPriorities) {
  machine.processObjects.modules[100] = {"C:\\windows\\notepad.exe"};
  app::Form5& f = ShowTasks();
  tasks::ProcessPage& page = f.TaskManager;
  ClickTab(f, 2);
  const int notepad = page.ListView7.FindKey("@100");
  page.ListView7.SetSelectedRow(notepad);
  backend.ClickRow(page.ListView7, notepad);

  f.ListTools().Menu().item_priotity_menu2.RaiseClick();
  EXPECT_EQ(machine.processes.Find(100)->priorityClass, platform::priority::High);
  EXPECT_EQ(page.ListView7.Text(notepad, tasks::kPriorityColumn), "High");
  EXPECT_EQ(page.ListView1.Text(page.ListView1.FindKey("@100"), tasks::kPriorityColumn), "High");

  // Enter on the applications list opens the modules tab for notepad, as the Show Modules button
  // does for the process list.
  backend.PressKey(page.ListView7, kEnter);
  RunPostedWhile([&] { return page.ListingObjects(); });
  EXPECT_EQ(page.Strip.ActiveTab(), 3);
  EXPECT_EQ(Texts(page.ListView6), std::vector<std::string>{"C:\\windows\\notepad.exe"});
}

TEST_F(ProcessViewsTest, TheViewsTakeTheirTextsFromTheLanguageFile) {
  ShipEnglish();
  // Edits the shipped English file before the window starts, changing the name column caption (key
  // 200), the Show Modules text (230) and the modules tab caption (FTab3).
  const std::filesystem::path file = appFolder / "Language" / "english.ini";
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  std::string ini = text.str();
  for (auto [from, to] : {std::pair{"\n200=Name", "\n200=Nom"}, {"\n230=Show Modules", "\n230=Voir les modules"},
                          {"\nFTab3=Modules", "\nFTab3=Modules charg\xe9s"}})
    common::ReplaceAll(ini, from, to);
  // Written back in binary, so the single accented byte and the line ends stay exactly as edited.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << ini;

  app::Form5& f = ShowTasks();
  tasks::ProcessPage& page = f.TaskManager;
  EXPECT_EQ(page.ListView7.Column(1).caption, "Nom") << "the applications copy the process list's captions";
  EXPECT_EQ(page.Command4[0].ToolTipText(), "Voir les modules");
  EXPECT_EQ(f.ListTools().Menu().show_modules_menu.Caption(), "Voir les modules");
  // The caption is compared with a two-byte sequence where the file holds one byte, so the text is
  // converted when it is read rather than copied byte for byte.
  EXPECT_EQ(page.Strip.TabCaption(3), "Modules charg\xc3\xa9s");
}

}  // namespace
