// The shown subset of a list: the filter keeps every row and shows those
// that hold its text, on every later add and write as well; the outline
// places rows under their parents and folds collapsed branches. Positions,
// the selection and the sort see the shown rows only; keys reach every row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"
#include "ui/list_view.h"

namespace {

using ui::headless::HeadlessBackend;

// Columns are numbered from 1: column 1 is Name, 2 is ID and 3 is Path.
class ListForm : public ui::Form {
 public:
  ListForm() : ui::Form("ListForm") {
    ListView1.AddColumn("Name", 1500);
    ListView1.AddColumn("ID", 600);
    ListView1.AddColumn("Path", 3000);
  }
  ui::ListView ListView1{*this, "ListView1"};
};

class ListFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Load();
    // Each process becomes a row keyed "@" plus its ID, with name, ID and path as its three cells,
    // added after Load.
    for (const auto& [name, id, path] : kProcesses) list.AddRow("@" + id, {name, id, path});
  }

  // RowCount and Text count only shown rows, so this lists what the filter and the outline let
  // through, by default the names.
  std::vector<std::string> Shown(int column = 1) const {
    std::vector<std::string> texts;
    for (int row = 0; row < list.RowCount(); ++row) texts.push_back(list.Text(row, column));
    return texts;
  }

  struct Process {
    std::string name, id, path;
  };
  // The two winedevice rows differ only in letter case. The three system32 paths spell "windows"
  // in lower case, and the other two spell "Windows".
  inline static const std::vector<Process> kProcesses = {
      {"explorer.exe", "40", "C:\\Windows\\explorer.exe"},
      {"winedevice.exe", "12", "C:\\windows\\system32\\winedevice.exe"},
      {"notepad.exe", "77", "C:\\Windows\\notepad.exe"},
      {"WINEDEVICE.EXE", "13", "C:\\windows\\system32\\winedevice.exe"},
      {"services.exe", "8", "C:\\windows\\system32\\services.exe"},
  };

  HeadlessBackend backend;
  ListForm form;
  // Declared after form, so it binds to a control that already exists.
  ui::ListView& list = form.ListView1;
};

struct FilterCase {
  std::string text;
  std::vector<std::string> shown;  // names, in the order they came
};

class FilterTextTest : public ListFilterTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTextTest, ShowsTheRowsHoldingTheTextInAnyColumnIgnoringCase) {
  // Whatever the text, all five rows stay in the list; only the shown ones change.
  list.SetFilterText(GetParam().text);
  EXPECT_EQ(Shown(), GetParam().shown);
  EXPECT_EQ(list.TotalRowCount(), 5) << "every row is kept";
}

// Matches are case-insensitive substrings of any column. "system32" is found in the paths, and "7"
// only in notepad's ID 77. The trailing blank in "explorer.exe " matches no cell. "C:\Windows\e"
// matches only explorer's path, since the winedevice and services paths go on to "system32".
INSTANTIATE_TEST_SUITE_P(
    Texts, FilterTextTest,
    ::testing::Values(FilterCase{"", {"explorer.exe", "winedevice.exe", "notepad.exe", "WINEDEVICE.EXE", "services.exe"}},
                      FilterCase{"winedevice", {"winedevice.exe", "WINEDEVICE.EXE"}},
                      FilterCase{"WineDevice", {"winedevice.exe", "WINEDEVICE.EXE"}},
                      FilterCase{"system32", {"winedevice.exe", "WINEDEVICE.EXE", "services.exe"}},  // the path
                      FilterCase{"7", {"notepad.exe"}},                                              // the ID
                      FilterCase{"explorer.exe ", {}},  // a trailing blank is typed text too
                      FilterCase{"C:\\Windows\\e", {"explorer.exe"}}));

TEST_F(ListFilterTest, RowsAddedOrChangedLaterAreShownOrKeptOutByTheSameTest) {
  // Rows added under the filter are tested on arrival: winecfg shows and cmd is kept out. Shown
  // rows stay in arrival order, 12, 13, 90.
  list.SetFilterText("wine");
  list.AddRow("@90", {"winecfg.exe", "90", "C:\\windows\\system32\\winecfg.exe"});
  list.AddRow("@91", {"cmd.exe", "91", "C:\\windows\\system32\\cmd.exe"});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"winedevice.exe", "WINEDEVICE.EXE", "winecfg.exe"}));
  EXPECT_EQ(list.TotalRowCount(), 7);

  list.SetText("@91", 1, "wineconsole.exe");  // a kept-out row that now matches comes into view
  // Renaming @12 alone would not hide it, since its path still holds "wine"; the path has to
  // change too.
  list.SetText("@12", 1, "device.exe");       // a shown row that no longer does leaves it
  list.SetText("@12", 3, "C:\\device.exe");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"WINEDEVICE.EXE", "winecfg.exe", "wineconsole.exe"}));
  EXPECT_EQ(list.FindKey("@12"), -1) << "a row out of sight has no position";
  EXPECT_TRUE(list.HasKey("@12"));
  EXPECT_EQ(list.TextOf("@12", 1), "device.exe") << "and is still written and read by key";

  // A hidden row can be removed by key. Once the filter is cleared, the rest come back in arrival
  // order.
  list.RemoveRow("@40");  // out of sight
  list.SetFilterText("");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"device.exe", "notepad.exe", "WINEDEVICE.EXE", "services.exe",
                                               "winecfg.exe", "wineconsole.exe"}))
      << "an unsorted list shows its rows in the order they came, the removed one gone";
}

TEST_F(ListFilterTest, ASortedListPlacesRowsComingIntoViewAtTheirPlace) {
  list.SortBy(1);
  // Rows renamed to hold "r" enter at their sorted place, and descending order then reverses the
  // whole shown list.
  list.SetFilterText("r");  // explorer.exe, and services.exe by its path
  EXPECT_EQ(Shown(), (std::vector<std::string>{"explorer.exe", "services.exe"}));
  list.SetText("@77", 1, "notepad-r.exe");
  list.SetText("@13", 1, "zzz-r.exe");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"explorer.exe", "notepad-r.exe", "services.exe", "zzz-r.exe"}));
  list.SetSortOrder(ui::SortOrder::Descending);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"zzz-r.exe", "services.exe", "notepad-r.exe", "explorer.exe"}));
}

TEST_F(ListFilterTest, TheSelectionGoesWithItsRowOutOfSightAndActionsSeeShownRowsOnly) {
  // The selection is kept by key. "note" leaves @77 shown at row 0, and "wine" hides it and clears
  // the selection. With two rows shown, row 1 is @13 and row 2 is past the end, so selecting it
  // leaves @13 selected.
  list.SetSelectedKey("@77");
  list.SetFilterText("note");
  EXPECT_EQ(list.SelectedKey(), "@77") << "a row still shown keeps the selection";
  EXPECT_EQ(list.SelectedRow(), 0);
  list.SetFilterText("wine");
  EXPECT_EQ(list.SelectedKey(), "") << "what is not shown cannot be acted on";
  list.SetSelectedRow(1);
  EXPECT_EQ(list.SelectedKey(), "@13");
  list.SetSelectedRow(2);
  EXPECT_EQ(list.SelectedKey(), "@13") << "positions end with the shown rows";
}

TEST_F(ListFilterTest, KeysReachEveryRowAndKeysInOrderIsTheUnfilteredOrder) {
  list.SortBy(2);  // IDs as text: 12, 13, 40, 77, 8
  list.SetFilterText("wine");
  std::set<std::string> visited;
  // ForEachKey visits hidden rows as well. KeysInOrder lists all five in the text order of their
  // IDs, where "8" comes after "77".
  list.ForEachKey([&](const std::string& key) { visited.insert(key); });
  EXPECT_EQ(visited, (std::set<std::string>{"@12", "@13", "@40", "@77", "@8"}));
  EXPECT_EQ(list.KeysInOrder(), (std::vector<std::string>{"@12", "@13", "@40", "@77", "@8"}));
}

TEST_F(ListFilterTest, CountsAreHeardWhenTheShownOrTheWholeNumberChanges) {
  int heard = 0;
  list.OnRowsCounted = [&] { ++heard; };
  // The filter takes the shown count from 5 to 2, which gives one notice. A write that keeps the
  // row shown changes neither count. An added hidden row raises the total to 6, and Clear empties
  // both.
  list.SetFilterText("wine");
  EXPECT_EQ(heard, 1);
  list.SetText("@12", 2, "120");  // still shown
  EXPECT_EQ(heard, 1);
  list.AddRow("@5", {"cmd.exe"});  // out of sight, but one more in all
  EXPECT_EQ(heard, 2);
  list.Clear();
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(list.TotalRowCount(), 0);
}

// --- outline ---

class ListOutlineTest : public ListFilterTest {
 protected:
  // explorer(40) > notepad(77); services(8) > winedevice(12) > WINEDEVICE(13)
  void SetUp() override {
    // The tree puts explorer above notepad, and services above winedevice above WINEDEVICE.
    // Siblings sort by name, and only then is outline mode switched on.
    ListFilterTest::SetUp();
    list.SetParentKey("@77", "@40");
    list.SetParentKey("@12", "@8");
    list.SetParentKey("@13", "@12");
    list.SortBy(1);
    list.SetOutlined(true);
  }
  std::vector<std::string> ShownWithMarks() const {
    std::vector<std::string> texts;
    // OutlineText renders a row's marks as a prefix: "[-] " on an expanded parent, "└─ " for a
    // child, and three blanks for each deeper level.
    for (int row = 0; row < list.RowCount(); ++row) texts.push_back(ui::OutlineText(list.Marks(row)) + list.Text(row));
    return texts;
  }
};

TEST_F(ListOutlineTest, RowsStandUnderTheirParentsInTheSortOrderOfEachLevel) {
  EXPECT_EQ(ShownWithMarks(), (std::vector<std::string>{
                                  "[-] explorer.exe",
                                  "\u2514\u2500 notepad.exe",
                                  "[-] services.exe",
                                  "\u2514\u2500 [-] winedevice.exe",
                                  "   \u2514\u2500 WINEDEVICE.EXE",
                              }));
  // Descending order applies at each level. Services' branch comes before explorer's, and each
  // child still stands below its parent.
  list.SetSortOrder(ui::SortOrder::Descending);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"services.exe", "winedevice.exe", "WINEDEVICE.EXE", "explorer.exe",
                                               "notepad.exe"}));
}

TEST_F(ListOutlineTest, ACollapsedRowHidesItsBranchUntilExpanded) {
  list.SetSelectedKey("@13");
  // Folding @8 hides both its descendants and turns its mark to "[+] ". It also drops the
  // selection, which was on @13. Unfolding brings back all five rows, with @12 still expanded.
  list.SetExpanded("@8", false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"explorer.exe", "notepad.exe", "services.exe"}));
  EXPECT_EQ(ui::OutlineText(list.Marks(2)), "[+] ");
  EXPECT_EQ(list.SelectedKey(), "") << "the selected row was folded away";
  list.SetExpanded("@8", true);
  EXPECT_EQ(list.RowCount(), 5);
  EXPECT_TRUE(list.Expanded("@12")) << "the branch below comes back as it was";
}

TEST_F(ListOutlineTest, ChangesWhileOutlinedAreArrangedOnceAfterTheMessage) {
  list.AddRow("@99", {"cmd.exe", "99", ""});
  list.SetParentKey("@99", "@40");
  list.SetText("@77", 1, "a-notepad.exe");
  // The add, the new parent and the rename are arranged together by one posted message, which
  // RunPosted must find and run. Only then is cmd.exe under explorer, with "a-notepad.exe" sorted
  // before it.
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"explorer.exe", "a-notepad.exe", "cmd.exe", "services.exe",
                                               "winedevice.exe", "WINEDEVICE.EXE"}));
  list.RemoveRow("@8");  // the parent goes: its child stands at the top
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"explorer.exe", "a-notepad.exe", "cmd.exe", "winedevice.exe",
                                               "WINEDEVICE.EXE"}));
  // Once services is removed, winedevice is a top-level row at depth 0, sorted after explorer's
  // branch.
  EXPECT_EQ(list.Marks(3).depth, 0);
}

TEST_F(ListOutlineTest, ParentsThatLeadRoundInACircleNeitherHangNorLoseRows) {
  // Two rows that each name the other as parent, and a row that names itself, still leave all five
  // rows shown exactly once.
  list.SetParentKey("@40", "@77");  // explorer <-> notepad
  list.SetParentKey("@8", "@8");    // its own parent
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(list.RowCount(), 5);
  std::set<std::string> shown;
  for (int row = 0; row < list.RowCount(); ++row) shown.insert(list.Key(row));
  EXPECT_EQ(shown.size(), 5u);
}

TEST_F(ListOutlineTest, TheFilterAppliesInsideTheOutline) {
  // Only the winedevice rows match. WINEDEVICE keeps depth 2 even though services, above it, is
  // filtered out. Leaving the outline keeps the filter but drops all marks.
  list.SetFilterText("wine");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"winedevice.exe", "WINEDEVICE.EXE"}));
  EXPECT_EQ(list.Marks(1).depth, 2) << "a row keeps its depth when its parent is out of sight";
  list.SetOutlined(false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"winedevice.exe", "WINEDEVICE.EXE"}));
  EXPECT_EQ(list.Marks(0).depth, 0) << "no marks outside an outline";
}

}  // namespace

namespace {

// --- the columns shown ---

TEST_F(ListFilterTest, HiddenColumnsKeepTheirCellsAndTheFilterLooksOnlyInShownOnes) {
  // "system32" appears only in the path column, so hiding column 3 hides every match while the
  // cells keep their text. Column 1 cannot be hidden.
  list.SetFilterText("system32");
  EXPECT_EQ(list.RowCount(), 3);
  list.SetColumnShown(3, false);
  EXPECT_EQ(list.RowCount(), 0) << "the path is out of view, and so out of the search";
  EXPECT_EQ(list.TextOf("@12", 3), "C:\\windows\\system32\\winedevice.exe");
  list.SetColumnShown(3, true);
  EXPECT_EQ(list.RowCount(), 3);
  list.SetColumnShown(1, false);
  EXPECT_TRUE(list.ColumnShown(1)) << "the row's own column stays";
}

TEST_F(ListFilterTest, TheColumnOrderNamesEveryColumnOnceThroughAddsAndRemovals) {
  // The order must be a permutation of 1 to the column count. The rejected orders are too short,
  // repeat a column, use 0 or name column 4, and each leaves {3, 1, 2}. Adding a column appends 4.
  // Removing column 2 drops it from {3, 1, 2, 4} and renumbers 3 and 4 down, giving {2, 1, 3}.
  EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{1, 2, 3}));
  list.SetColumnOrder({3, 1, 2});
  for (const std::vector<int>& wrong : {std::vector<int>{1, 2}, {1, 1, 2}, {0, 1, 2}, {1, 2, 4}}) {
    list.SetColumnOrder(wrong);
    EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{3, 1, 2}));
  }
  list.AddColumn("Parent");
  EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{3, 1, 2, 4}));
  list.RemoveColumn(2);
  EXPECT_EQ(list.ColumnOrder(), (std::vector<int>{2, 1, 3}));
}

}  // namespace

namespace {

// --- the selection leaving the shown rows ---

class ListSelectionGoneTest : public ListOutlineTest {
 protected:
  void SetUp() override {
    ListOutlineTest::SetUp();
    // The handler records the selection and the shown row count at the moment it is called.
    list.OnSelectionGone = [this] {
      ++heard;
      // Heard once the change is whole: the list reads as it is now.
      keyWhenHeard = list.SelectedKey();
      rowsWhenHeard = list.RowCount();
    };
  }
  int heard = 0;
  std::string keyWhenHeard = "unheard";
  int rowsWhenHeard = -1;
};

TEST_F(ListSelectionGoneTest, TheFilterThatHidesTheSelectedRowIsHeardOnce) {
  list.SetSelectedKey("@77");
  // "note" keeps @77 shown, so nothing is heard. "wine" hides it, and the notice sees no selection
  // and two rows. Clearing the filter with nothing selected stays silent.
  list.SetFilterText("note");
  EXPECT_EQ(heard, 0) << "still shown";
  list.SetFilterText("wine");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(keyWhenHeard, "");
  EXPECT_EQ(rowsWhenHeard, 2);
  list.SetFilterText("");
  EXPECT_EQ(heard, 1) << "nothing was selected to lose";
}

TEST_F(ListSelectionGoneTest, AWriteARemovalAFoldAndAClearAreHeardTheChoiceOfNoRowIsNot) {
  list.SetOutlined(false);
  // Only explorer's ID holds "40", so changing it to 41 hides the selected row.
  list.SetFilterText("40");  // explorer's ID only
  list.SetSelectedKey("@40");
  list.SetText("@40", 2, "41");  // out of the filter's sight
  EXPECT_EQ(heard, 1);
  list.SetFilterText("");
  list.SetSelectedKey("@77");
  // Removing the selected row is heard with four rows left. Choosing row -1 in code is not heard.
  list.RemoveRow("@77");
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(rowsWhenHeard, 4);
  list.SetSelectedKey("@8");
  list.SetSelectedRow(-1);
  EXPECT_EQ(heard, 2) << "the program chose no row: it knows";
  list.SetOutlined(true);
  list.SetSelectedKey("@13");
  // Folding @12 hides the selected @13 under it. Removing @12 afterwards is not heard, since @8 is
  // selected then. Clear is heard with zero rows.
  list.SetExpanded("@12", false);
  EXPECT_EQ(heard, 3) << "folded away under its parent";
  list.SetSelectedKey("@8");
  list.RemoveRow("@12");  // another row: the selection stays
  EXPECT_EQ(heard, 3);
  list.Clear();
  EXPECT_EQ(heard, 4) << "emptied for a refresh";
  EXPECT_EQ(rowsWhenHeard, 0);
}

// --- folding by the mouse, and the name column in the outline ---

TEST_F(ListOutlineTest, AClickOnTheFoldMarkFoldsAndUnfoldsItsBranch) {
  // "[-] services.exe" and "└─ [-] winedevice.exe": the mark after the lines.
  const int services = list.FindKey("@8"), winedevice = list.FindKey("@12"), leaf = list.FindKey("@13");
  // A span gives the character positions of the fold mark in the name cell. It starts at 0 for a
  // top-level parent and after "└─ " for winedevice. Both spans have the same length, and a leaf's
  // span is empty.
  const ui::ListView::TextSpan top = list.FoldMarkSpan(services);
  const ui::ListView::TextSpan inner = list.FoldMarkSpan(winedevice);
  EXPECT_EQ(top.from, 0);
  EXPECT_GT(top.to, top.from);
  EXPECT_GT(inner.from, top.from) << "after the branch's lines";
  EXPECT_EQ(inner.to - inner.from, top.to - top.from);
  EXPECT_EQ(list.FoldMarkSpan(leaf).to, list.FoldMarkSpan(leaf).from) << "a row with none under it has no mark";

  // Clicking winedevice's mark folds its one child away and turns the mark to "[+]". Clicking
  // again unfolds it, and a click on the leaf changes nothing.
  backend.ClickFoldMark(list, winedevice);
  EXPECT_FALSE(list.Expanded("@12"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"explorer.exe", "notepad.exe", "services.exe", "winedevice.exe"}));
  EXPECT_EQ(ui::OutlineText(list.Marks(list.FindKey("@12"))), "\u2514\u2500 [+] ");
  backend.ClickFoldMark(list, list.FindKey("@12"));
  EXPECT_EQ(list.RowCount(), 5);
  backend.ClickFoldMark(list, list.FindKey("@13"));
  EXPECT_EQ(list.RowCount(), 5) << "a leaf has nothing to fold";
  list.SetOutlined(false);
  EXPECT_EQ(list.FoldMarkSpan(list.FindKey("@8")).to, 0) << "no marks outside an outline";
}

TEST_F(ListFilterTest, TheOutlineFitsTheNameColumnToTheIndentedNamesAndGivesItBack) {
  list.SetParentKey("@12", "@8");
  list.SetParentKey("@13", "@12");
  // plain is 1500, the width given in ListForm.
  const int plain = list.Column(1).width;
  list.SetOutlined(true);
  // The outline widens the name column to at least the width of the deepest indented name.
  // WidthOutsideOutline still reports 1500, and leaving the outline restores that width.
  const int indented = ui::MeasureText(list, "   \u2514\u2500 WINEDEVICE.EXE", list.Font()).width;
  EXPECT_GT(list.Column(1).width, plain);
  EXPECT_GE(list.Column(1).width, indented) << "the deepest name fits";
  EXPECT_EQ(list.WidthOutsideOutline(1), plain) << "what a saved width keeps";
  list.SetOutlined(false);
  EXPECT_EQ(list.Column(1).width, plain);

  list.SetOutlined(true);
  // A width the user drags inside the outline is kept both in and out of it.
  backend.DragColumnEdge(list, 1, 1000);  // the user's width
  list.SetOutlined(false);
  EXPECT_EQ(list.Column(1).width, 1000);
  list.SetOutlined(true);
  EXPECT_EQ(list.Column(1).width, 1000) << "the user's width is kept in and out of the outline";
}

// --- the user's column changes ---

TEST_F(ListFilterTest, TheUsersColumnChangesAreHeardOnceAfterTheMessageTheProgramsAreNot) {
  int heard = 0;
  list.OnColumnsChanged = [&] { ++heard; };
  // Changes made in code are not heard. RunPosted runs the fit posted by SetUp's first fill, which
  // is not heard either.
  list.SetColumnWidth(2, 900);
  list.SetColumnShown(3, false);
  list.SetColumnOrder({1, 3, 2});
  ASSERT_TRUE(backend.RunPosted());  // the first fill's fit
  EXPECT_EQ(heard, 0);
  // The two drags and the reported order are gathered into one notice, heard once the posted
  // message runs. RaiseColumnShown counts as the user's change and also shows the column.
  backend.DragColumnEdge(list, 2, 1000);
  backend.DragColumnEdge(list, 2, 1100);
  list.ReportColumnOrder({1, 2, 3});
  EXPECT_EQ(heard, 0);
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(heard, 1) << "one drag, heard once";
  list.RaiseColumnShown(3, true);
  ASSERT_TRUE(backend.RunPosted());
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(list.ColumnShown(3));
}

}  // namespace
