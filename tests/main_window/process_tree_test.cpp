// The process page's tree: each process under the process that started it
// (and was created before it), collapsible, and ended as a whole, the
// youngest first, through the same checked path as End Process.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tasks/process_row.h"
#include "tests/main_window/fixture.h"

namespace {

// Key codes handed to backend.PressKey; the tests rely on the left one folding and the right one
// unfolding the selected branch.
constexpr int kKeyLeft = 0x25, kKeyRight = 0x27;

// Seeds a process table whose parent IDs and creation times decide the tree, and adds helpers to
// open the process page with the tree on and read its shape back.
class ProcessTreeTest : public Form5Fixture {
 protected:
  ProcessTreeTest() {
    // ID, name, parent ID, created this long before now.
    const struct {
      platform::ProcessId id;
      const char* name;
      platform::ProcessId parent;
      // Subtracted from machine.processes.now, so a larger age is an older process: System at 9000
      // is the oldest and lonely.exe at 2000 the youngest.
      std::uint64_t age;
    } processes[] = {
        {0, "[System Process]", 0, 0},  // skipped by every reader
        {4, "System", 0, 9000},
        {100, "explorer.exe", 4, 8000},
        {200, "notepad.exe", 100, 5000},
        {250, "child.exe", 200, 4000},
        {300, "cmd.exe", 100, 3000},
        // Names 100 as its parent but is older than today's 100: the ID was
        // its real parent's, which ended and whose ID went to explorer.
        {400, "orphan.exe", 100, 8500},
        {500, "lonely.exe", 777, 2000},  // a parent that is gone
    };
    // Add returns the new entry, whose creation time is set in place. The ID 0 entry is added too,
    // so every test also shows that the readers skip it.
    for (const auto& p : processes) machine.processes.Add(p.id, p.name, p.parent).times.creation = machine.processes.now - p.age;
  }
  // Sorting by name before the tree is switched on makes every level of the outline come out in
  // name order. Returns the form so tests can reach the page's controls.
  app::Form5& ShowTree() {
    app::Form5& f = Start();
    f.Show();
    backend.Click(f.ButtonsLbl[2]);
    f.TaskManager.ListView1.SortBy(tasks::kNameColumn);
    backend.Click(f.TaskManager.CheckTree);
    return f;
  }
  // One string per shown row, indented two spaces per depth level, so a whole tree shape compares
  // as one vector. Folded rows are absent because only RowCount rows are read.
  std::vector<std::string> Outline(const ui::ListView& list) const {
    std::vector<std::string> rows;
    for (int row = 0; row < list.RowCount(); ++row)
      rows.push_back(std::string(static_cast<std::size_t>(list.Marks(row).depth) * 2, ' ') + list.Text(row));
    return rows;
  }
  // Advances the clock exactly to Timer4's due time, so one refresh runs and no more.
  void NextTick(app::Form5& f) { backend.Advance(backend.DueTime(f.Timer4) - backend.Now()); }
};

// lonely.exe's parent 777 is gone, and orphan.exe (age 8500) is older than today's 100 (age 8000),
// so both stand at depth 0 beside System. The order lonely, orphan, System shows that the name
// sort ignores case.
TEST_F(ProcessTreeTest, ProcessesStandUnderTheirOlderParentsSortedWithinEachLevel) {
  app::Form5& f = ShowTree();
  EXPECT_EQ(Outline(f.TaskManager.ListView1), (std::vector<std::string>{
                                                   "lonely.exe",
                                                   "orphan.exe",
                                                   "System",
                                                   "  explorer.exe",
                                                   "    cmd.exe",
                                                   "    notepad.exe",
                                                   "      child.exe",
                                               }));
}

TEST_F(ProcessTreeTest, ANewProcessWithAReusedIdAdoptsNoOne) {
  app::Form5& f = ShowTree();
  // notepad ends and a new process takes its ID: its old child stays out from under it.
  machine.processes.End(200);
  machine.processes.Add(200, "newcomer.exe", 4).times.creation = machine.processes.now;
  NextTick(f);
  // The tick only posts the rebuild; the depths below are read from the old list unless the posted
  // work has run.
  ASSERT_TRUE(backend.RunPosted());
  const ui::ListView& list = f.TaskManager.ListView1;
  EXPECT_EQ(list.Marks(list.FindKey("@250")).depth, 0);
  EXPECT_EQ(list.Marks(list.FindKey("@200")).depth, 1) << "the newcomer stands under System";
}

// With explorer selected, the left key hides its three descendants and leaves four rows; the right
// key brings all seven back. Switching the tree off then drops the outline, and row 0 is at depth
// 0.
TEST_F(ProcessTreeTest, LeftFoldsAndRightUnfoldsTheSelectedBranch) {
  app::Form5& f = ShowTree();
  ui::ListView& list = f.TaskManager.ListView1;
  list.SetSelectedKey("@100");
  backend.PressKey(list, kKeyLeft);
  EXPECT_EQ(Outline(list), (std::vector<std::string>{"lonely.exe", "orphan.exe", "System", "  explorer.exe"}));
  backend.PressKey(list, kKeyRight);
  EXPECT_EQ(list.RowCount(), 7);
  backend.Click(f.TaskManager.CheckTree);
  EXPECT_FALSE(list.Outlined());
  EXPECT_EQ(list.Marks(0).depth, 0);
}

TEST_F(ProcessTreeTest, AClickOnAFoldMarkFoldsItsBranchAndTheNameColumnFitsTheTree) {
  app::Form5& f = Start();
  f.Show();
  backend.Click(f.ButtonsLbl[2]);
  ui::ListView& list = f.TaskManager.ListView1;
  list.SortBy(tasks::kNameColumn);
  // The name column's width in the plain list, taken before the tree is on, so it can be compared
  // after the tree is switched off.
  const int plain = list.Column(tasks::kNameColumn).width;
  backend.Click(f.TaskManager.CheckTree);
  // The width the deepest row needs: child.exe's outline prefix for its marks plus its name,
  // measured in the list's font.
  const int deepest = ui::MeasureText(list, ui::OutlineText(list.Marks(list.FindKey("@250"))) + "child.exe", list.Font()).width;
  EXPECT_GE(list.Column(tasks::kNameColumn).width, deepest) << "the indented names fit";

  // A click on explorer's fold mark folds the branch just as the left key does, and a second click
  // unfolds it.
  backend.ClickFoldMark(list, list.FindKey("@100"));
  EXPECT_EQ(Outline(list), (std::vector<std::string>{"lonely.exe", "orphan.exe", "System", "  explorer.exe"}));
  backend.ClickFoldMark(list, list.FindKey("@100"));
  EXPECT_EQ(list.RowCount(), 7);

  backend.Click(f.TaskManager.CheckTree);
  EXPECT_EQ(list.Column(tasks::kNameColumn).width, plain) << "back to the plain list's width";
}

// Ends 250, 200, 300 and 100, four in all, each child before its parent, after one question that
// names only the root. orphan.exe and System survive.
TEST_F(ProcessTreeTest, EndProcessTreeEndsEveryDescendantBeforeItsParent) {
  ShipEnglish();
  app::Form5& f = ShowTree();
  ui::ListView& list = f.TaskManager.ListView1;
  const int row = list.FindKey("@100");
  list.SetSelectedRow(row);
  backend.ClickRow(list, row);

  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  backend.Choose(f.ListTools().Menu().end_tree_menu);
  ASSERT_EQ(backend.ShownBoxes().size(), 1u) << "asked once for the whole tree";
  EXPECT_EQ(backend.ShownBoxes()[0].text, "Do you really want to end the process 'explorer.exe';");
  const std::vector<platform::ProcessId>& ended = machine.processes.terminated;
  ASSERT_EQ(ended.size(), 4u);
  // Index of an ID in the termination order; an ID that was not ended gives the vector's size.
  const auto at = [&](platform::ProcessId id) { return std::find(ended.begin(), ended.end(), id) - ended.begin(); };
  EXPECT_LT(at(250), at(200));
  EXPECT_LT(at(200), at(100));
  EXPECT_LT(at(300), at(100));
  EXPECT_NE(machine.processes.Find(400), nullptr) << "the older process that names the ID is no child";
  EXPECT_NE(machine.processes.Find(4), nullptr);
}

// The answer is scripted first, then child.exe's ID passes to a process created after now (now +
// 10). Its later creation time marks it as no child of notepad, so only 200 is ended and the new
// 250 lives.
TEST_F(ProcessTreeTest, EndProcessTreeSparesAStrangerThatTookAnIdWhileAsked) {
  app::Form5& f = ShowTree();
  ui::ListView& list = f.TaskManager.ListView1;
  list.SetSelectedKey("@200");
  backend.ClickRow(list, list.SelectedRow());
  // Since the last refresh child.exe ended and its ID went to another.
  backend.ScriptAnswer(ui::MsgBoxResult::Yes);
  machine.processes.End(250);
  machine.processes.Add(250, "child.exe", 200).times.creation = machine.processes.now + 10;
  backend.Choose(f.ListTools().Menu().end_tree_menu);
  EXPECT_EQ(machine.processes.terminated, std::vector<platform::ProcessId>{200});
  EXPECT_NE(machine.processes.Find(250), nullptr);
}

}  // namespace
