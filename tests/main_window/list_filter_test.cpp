// The filter box over every list page: typing keeps only the rows with the
// text, the list's own refresh keeps to it, Ctrl+F finds the box and Escape
// empties it, the label counts the rows shown of all, and the export says
// that it holds the shown rows only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tasks/process_row.h"
#include "tests/main_window/fixture.h"

namespace {

// The key code and modifier that PressKey takes: kEscape empties the filter box, and kCtrl turns F
// into the shortcut that focuses it.
constexpr int kEscape = 27, kCtrl = 2;

class ListFilterPageTest : public Form5Fixture {
 protected:
  // Of the four processes, the task list counts three in all, as the "1 of 3" caption below shows;
  // the names are chosen so that "note" and "worker" each match one process.
  ListFilterPageTest() {
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    machine.processes.Add(100, "notepad.exe", 4, "C:\\windows\\notepad.exe");
    machine.processes.Add(200, "worker.exe", 4, "C:\\worker.exe");
    machine.services.Add("Spooler", "Print Spooler", platform::ServiceState::Running);
    machine.services.Add("Themes", "Themes", platform::ServiceState::Stopped);
  }
  // Shows the form, then opens the task page through its side button at index 2, as a user would.
  app::Form5& ShowTasks() {
    app::Form5& f = Start();
    f.Show();
    backend.Click(f.ButtonsLbl[2]);
    return f;
  }
  // Moves the clock forward exactly to Timer4's due time, so the list's periodic refresh runs
  // before the next check.
  void NextTick(app::Form5& f) { backend.Advance(backend.DueTime(f.Timer4) - backend.Now()); }
  // Reads the first cell of each shown row in display order; RowCount counts only the rows the
  // filter leaves, unlike TotalRowCount.
  std::vector<std::string> Names(const ui::ListView& list) const {
    std::vector<std::string> names;
    for (int row = 0; row < list.RowCount(); ++row) names.push_back(list.Text(row));
    return names;
  }
};

// AddOns and Drivers share the Startup page's box and list, so the same filter is checked under
// each section that shows it.
TEST_F(ListFilterPageTest, EveryListPageFiltersTheListItShowsAndCountsIt) {
  app::Form5& f = Start();
  f.Show();
  const struct {
    app::Section section;
    listutil::FilterBox* filter;
    listutil::ListPage* page;
  } pages[] = {
      {app::Section::TaskManager, &f.TaskManager.Filter, &f.TaskManager},
      {app::Section::Connections, &f.Connections.Filter, &f.Connections},
      {app::Section::Services, &f.Services.Filter, &f.Services},
      {app::Section::Startup, &f.Startup.Filter, &f.Startup},
      {app::Section::AddOns, &f.Startup.Filter, &f.Startup},
      {app::Section::Drivers, &f.Startup.Filter, &f.Startup},
      {app::Section::Shortcuts, &f.Shortcuts.Filter, &f.Shortcuts},
      {app::Section::SpecialFolders, &f.SpecialFolders.Filter, &f.SpecialFolders},
  };
  for (const auto& [section, filter, page] : pages) {
    // Tags every failure with the section number, since all pages run inside this one test.
    SCOPED_TRACE(static_cast<int>(section));
    f.ShowSection(static_cast<int>(section));
    // Asked for after ShowSection, so that it is the list the page has on screen for this section.
    ui::ListView* list = page->ListNow().list;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(filter->ListFilter.Name(), "ListFilter");
    EXPECT_EQ(filter->ShownList(), list) << "the box counts the list the page shows";
    // TotalRowCount includes the rows the filter hides, so all stays the second number of the
    // caption while the shown count drops.
    const int all = list->TotalRowCount();
    EXPECT_EQ(filter->LabelListCount.Caption(), std::to_string(all) + " of " + std::to_string(all))
        << "counted as soon as the page shows, before anything is typed";
    // The text matches no row on any page, so the shown count falls to zero whatever the page
    // holds.
    backend.Type(filter->ListFilter, "no row holds this");
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_EQ(filter->LabelListCount.Caption(), "0 of " + std::to_string(all));
    // Escape both clears the text and brings every row back; the caption returns to all of all.
    backend.PressKey(filter->ListFilter, kEscape);
    EXPECT_EQ(filter->ListFilter.Text(), "");
    EXPECT_EQ(list->RowCount(), all);
    EXPECT_EQ(filter->LabelListCount.Caption(), std::to_string(all) + " of " + std::to_string(all));
  }
}

TEST_F(ListFilterPageTest, TheRefreshKeepsToTheFilterAndTheCountFollows) {
  app::Form5& f = ShowTasks();
  ui::ListView& list = f.TaskManager.ListView1;
  // Typed in capitals: "NOTE" still keeps notepad.exe, so the match ignores case.
  backend.Type(f.TaskManager.Filter.ListFilter, "NOTE");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"notepad.exe"}));
  EXPECT_EQ(f.TaskManager.Filter.LabelListCount.Caption(), "1 of 3");

  // late.exe lacks "note" and notes.exe has it, so after the tick the total rises from 3 to 5
  // while only notes.exe joins the shown rows.
  machine.processes.Add(300, "late.exe");
  machine.processes.Add(301, "notes.exe");
  NextTick(f);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"notepad.exe", "notes.exe"}))
      << "a new matching process appears, a new other one stays out";
  EXPECT_EQ(f.TaskManager.Filter.LabelListCount.Caption(), "2 of 5");
  // worker.exe is already hidden by the filter when it ends; the total drops from 5 to 4 while the
  // shown count stays at 2, so the refresh also removes hidden rows.
  machine.processes.End(200);
  NextTick(f);
  EXPECT_FALSE(list.HasKey(tasks::ProcessKey(200))) << "a process out of sight still leaves the list when it ends";
  EXPECT_EQ(f.TaskManager.Filter.LabelListCount.Caption(), "2 of 4");
}

TEST_F(ListFilterPageTest, CtrlFInAListFindsTheBoxAndEscapeEmptiesIt) {
  app::Form5& f = ShowTasks();
  ui::ListView& list = f.TaskManager.ListView1;
  // Plain F belongs to the list and must not move the focus; only with the kCtrl modifier does it
  // jump to the box.
  backend.PressKey(list, 'F');
  EXPECT_NE(backend.Focused(), &f.TaskManager.Filter.ListFilter) << "F alone is the list's own";
  backend.PressKey(list, 'F', kCtrl);
  EXPECT_EQ(backend.Focused(), &f.TaskManager.Filter.ListFilter);
  backend.Type(f.TaskManager.Filter.ListFilter, "worker");
  EXPECT_EQ(list.RowCount(), 1);
  backend.PressKey(f.TaskManager.Filter.ListFilter, kEscape);
  // Escape brings back all three rows, the unfiltered total.
  EXPECT_EQ(list.RowCount(), 3);
}

TEST_F(ListFilterPageTest, TheFilterTextIsThePagesForTheRunAndServesEachOfItsViews) {
  app::Form5& f = ShowTasks();
  backend.Type(f.TaskManager.Filter.ListFilter, "worker");
  // Leaving through button 0 and coming back through button 2 must keep both the typed text and
  // the filtered rows of the task list.
  backend.Click(f.ButtonsLbl[0]);
  backend.Click(f.ButtonsLbl[2]);
  EXPECT_EQ(f.TaskManager.Filter.ListFilter.Text(), "worker");
  EXPECT_EQ(Names(f.TaskManager.ListView1), (std::vector<std::string>{"worker.exe"}));
  EXPECT_EQ(f.Services.Filter.ListFilter.Text(), "") << "each page has its own";
}

TEST_F(ListFilterPageTest, TheDetailsGoWithTheirProcessOutOfSight) {
  app::Form5& f = ShowTasks();
  ui::ListView& list = f.TaskManager.ListView1;
  // Selecting notepad.exe by key and clicking its row fills the detail box Text1 with its name.
  list.SetSelectedKey(tasks::ProcessKey(100));
  backend.ClickRow(list, list.SelectedRow());
  ASSERT_EQ(f.TaskManager.Text1.Text(), "notepad.exe");
  // "note" keeps notepad.exe in sight, so its details must stay.
  backend.Type(f.TaskManager.Filter.ListFilter, "note");
  EXPECT_EQ(f.TaskManager.Text1.Text(), "notepad.exe") << "still shown";
  backend.PressKey(f.TaskManager.Filter.ListFilter, kEscape);
  // Escape then "worker" hides notepad.exe; its details clear and Command1 turns off, since no
  // shown row is selected.
  backend.Type(f.TaskManager.Filter.ListFilter, "worker");
  EXPECT_EQ(f.TaskManager.Text1.Text(), "");
  EXPECT_FALSE(f.TaskManager.Command1.Enabled()) << "nothing out of sight can be ended";
}

TEST_F(ListFilterPageTest, ActionsAndTheExportTakeTheShownRows) {
  ShipEnglish();
  app::Form5& f = ShowTasks();
  ui::ListView& list = f.TaskManager.ListView1;
  backend.Type(f.TaskManager.Filter.ListFilter, "worker");
  // Row indices count shown rows only: with "worker" typed, row 0 is worker.exe and not the first
  // process listed.
  list.SetSelectedRow(0);
  backend.ClickRow(list, 0);
  EXPECT_EQ(f.TaskManager.Text1.Text(), "worker.exe") << "row 0 is the first row shown";

  const std::string path = (appFolder / "shown.txt").string();
  // The save dialog is scripted to take this path, which the test then reads back.
  backend.ScriptFile(path);
  backend.Choose(f.ListTools().Menu().export_list_menu);
  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  // The filter text appears quoted in both the dialog title and the file's first line, so the
  // export says that it is partial.
  EXPECT_EQ(backend.ShownFileDialogs()[0].title, "Export List of Active Processes (filtered by \"worker\")");
  // Opened in binary, so the file's leading bytes and its CRLF line end are compared exactly as
  // written.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_TRUE(text.str().starts_with("\xEF\xBB\xBF" "Export List of Active Processes (filtered by \"worker\")\r\n"))
      << text.str();
  EXPECT_NE(text.str().find("worker.exe"), std::string::npos);
  EXPECT_EQ(text.str().find("notepad.exe"), std::string::npos) << "rows out of sight are not exported";
}

}  // namespace
