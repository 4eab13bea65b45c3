// The list view model on the headless backend: keys, cells and hidden tags,
// sorting as text, the selection following its row, repaints limited to the
// rows that changed, and the user's clicks, checks and keys as events.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"
#include "ui/image_list.h"
#include "ui/list_view.h"

namespace {

using ui::headless::HeadlessBackend;
using ui::headless::RowRange;

// Columns are numbered from 1: Name, a centred CPU column, and Path.
class ListForm : public ui::Form {
 public:
  ListForm() : ui::Form("ListForm") {
    ListView1.AddColumn("Name", 1500);
    ListView1.AddColumn("CPU", 600, ui::Alignment::Center);
    ListView1.AddColumn("Path", 3000);
  }
  ui::ListView ListView1{*this, "ListView1"};
};

class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override { form.Load(); }

  // Rows keyed "@" + their text, as the process list keys them.
  void AddRows(const std::vector<std::string>& texts) {
    // Only the first cell is filled, and the key is "@" plus that text.
    for (const std::string& text : texts) list.AddRow("@" + text, {text});
  }

  // Reads one column of every shown row, from top to bottom.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int row = 0; row < list.RowCount(); ++row) texts.push_back(list.Text(row, column));
    return texts;
  }

  HeadlessBackend backend;
  ListForm form;
  ui::ListView& list = form.ListView1;
};

// --- keys and cells ---

TEST_F(ListViewTest, KeysAreUniqueWithoutRegardToCaseAndFindTheirRowWherever) {
  EXPECT_TRUE(list.AddRow("@4", {"System"}));
  EXPECT_TRUE(list.AddRow("@Explorer", {"explorer.exe"}));
  // Keys compare without case, so "@explorer" clashes with "@Explorer". The rejected add and the
  // empty key leave the count at four.
  EXPECT_FALSE(list.AddRow("@explorer", {"another"})) << "a key already present adds nothing";
  EXPECT_FALSE(list.AddRow("", {"no key"})) << "every row has a key";
  EXPECT_TRUE(list.AddRow("@n1", {"no key"}));
  EXPECT_TRUE(list.AddRow("@n2", {"no key either"}));
  EXPECT_EQ(list.RowCount(), 4);
  EXPECT_EQ(list.FindKey("@n2"), 3);

  EXPECT_EQ(list.FindKey("@EXPLORER"), 1);
  EXPECT_EQ(list.FindKey("@5"), -1);
  EXPECT_EQ(list.FindKey(""), -1) << "an empty key finds nothing";

  list.RemoveRow("@4");
  EXPECT_EQ(list.FindKey("@explorer"), 0) << "positions follow a removal";
  EXPECT_EQ(list.FindKey("@4"), -1);
  // A re-added key goes to the end, at row 3, since the list is not yet sorted.
  EXPECT_TRUE(list.AddRow("@4", {"System again"})) << "a removed key may come back";
  EXPECT_EQ(list.FindKey("@4"), 3);

  // Sorting by name ignores case, so "System again" follows "no key either". FindKey and Key track
  // the new positions, and Key returns the key as it was first given.
  list.SortBy(1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"explorer.exe", "no key", "no key either", "System again"}));
  EXPECT_EQ(list.FindKey("@4"), 3) << "positions follow sorting";
  EXPECT_EQ(list.Key(0), "@Explorer");
}

TEST_F(ListViewTest, CellsHoldATextAndAHiddenTagAndUnfilledCellsReadEmpty) {
  list.AddRow("@1", {"a.exe"});
  // Column 3 is written before column 2 is; columns in between read empty.
  list.SetText(list.Key(0), 3, "C:\\a.exe");
  list.SetCellTag(list.Key(0), 2, "7");
  list.SetCellTag(list.Key(0), 1, "Title");
  EXPECT_EQ(list.Text(0), "a.exe");
  EXPECT_EQ(list.Text(0, 2), "");
  EXPECT_EQ(list.Text(0, 3), "C:\\a.exe");
  EXPECT_EQ(list.CellTag(0, 2), "7");
  EXPECT_EQ(list.CellTag(0), "Title");
  // Reads outside the rows, or at column 0, give empty text, icon 0 and unchecked without failing.
  EXPECT_EQ(list.Text(5, 1), "") << "a row that does not exist reads empty";
  EXPECT_EQ(list.Text(0, 0), "");
  EXPECT_EQ(list.Key(5), "");
  EXPECT_EQ(list.SmallIcon(-1), 0);
  EXPECT_FALSE(list.Checked(5));

  // After column 2 is removed, old column 3 becomes column 2 with its text and caption, and the
  // tag set on the removed column is gone.
  list.RemoveColumn(2);
  EXPECT_EQ(list.ColumnCount(), 2);
  EXPECT_EQ(list.Column(2).caption, "Path");
  EXPECT_EQ(list.Text(0, 2), "C:\\a.exe") << "later cells move one column to the left";
  EXPECT_EQ(list.CellTag(0, 2), "");
}

// --- sorting ---

struct SortCase {
  // name becomes the suffix of the instantiated test's name.
  const char* name;
  std::vector<std::string> texts;
  ui::SortOrder order;
  std::vector<std::string> expected;
};

class ListSortTest : public ListViewTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(ListSortTest, SortsTheColumnTextsIgnoringCase) {
  const SortCase& c = GetParam();
  // Keys tell apart rows with equal texts, so the stable order shows.
  for (std::size_t i = 0; i < c.texts.size(); ++i) {
    // Each row's key and first cell carry its index, and the texts to sort go in column 2.
    list.AddRow("@" + std::to_string(i), {"row" + std::to_string(i)});
    list.SetText(list.Key(static_cast<int>(i)), 2, c.texts[i]);
  }
  list.SortBy(2, c.order);
  EXPECT_EQ(Column(2), c.expected);
}

// Numbers compare as text, so "10" and "100" come before "2" and "9". "Alpha" and "ALPHA" tie and
// keep their input order, and ties keep it when descending too, so "c" comes before "C". The empty
// text comes first. In "1,024" the comma sorts before the "2" of "12,000", and "980" comes last.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListSortTest,
    ::testing::Values(
        SortCase{"NumbersSortAsText", {"9", "10", "100", "2", "0"}, ui::SortOrder::Ascending,
                 {"0", "10", "100", "2", "9"}},
        SortCase{"LetterCaseIsIgnored", {"beta", "Alpha", "alpha2", "ALPHA"}, ui::SortOrder::Ascending,
                 {"Alpha", "ALPHA", "alpha2", "beta"}},
        SortCase{"Descending", {"b", "c", "a", "C"}, ui::SortOrder::Descending, {"c", "C", "b", "a"}},
        SortCase{"EmptyCellsComeFirst", {"x", "", "a"}, ui::SortOrder::Ascending, {"", "a", "x"}},
        SortCase{"ThousandsAsFormatted", {"1,024", "12,000", "980"}, ui::SortOrder::Ascending,
                 {"1,024", "12,000", "980"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListViewTest, EqualTextsKeepTheirOrderWhenSortedEitherWay) {
  AddRows({"first", "second", "third"});
  for (int row = 0; row < 3; ++row) list.SetText(list.Key(row), 2, "same");
  // All three tie in column 2, so even a descending sort leaves them as added.
  list.SortBy(2, ui::SortOrder::Descending);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ListViewTest, ASortedListPlacesNewRowsAndRowsWhoseSortTextChanges) {
  AddRows({"b", "d"});
  list.SortBy(1);
  // New rows go straight to their sorted place.
  list.AddRow("@c", {"c"});
  list.AddRow("@a", {"a"});
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b", "c", "d"}));

  // Renaming a to e in the sort column moves the row to the end; a write to column 3 moves
  // nothing.
  list.SetText("@a", 1, "e");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"b", "c", "d", "e"}));
  list.SetText(list.Key(0), 3, "zzz");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"b", "c", "d", "e"})) << "other columns do not move rows";
}

TEST_F(ListViewTest, SortingSwitchedOffWhileFillingAppliesAgainWhenSwitchedBackOn) {
  list.SortBy(1, ui::SortOrder::Ascending);
  const bool wasSorted = list.Sorted();
  // Switching sorting off keeps the sort column. Switching it back on sorts the rows added in the
  // meantime.
  list.SetSorted(false);
  AddRows({"c", "a", "b"});
  EXPECT_EQ(Column(1), (std::vector<std::string>{"c", "a", "b"})) << "unsorted rows stay as added";
  list.SetSorted(wasSorted);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(list.SortKey(), 1);

  list.SetSortKey(2);  // all empty: the order stays
  EXPECT_EQ(Column(1), (std::vector<std::string>{"a", "b", "c"}));
  list.SetSortKey(1);
  // Back on column 1, descending order reverses the rows to c, b, a.
  list.SetSortOrder(ui::SortOrder::Descending);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"c", "b", "a"}));
}

// --- selection ---

TEST_F(ListViewTest, TheSelectionFollowsItsRowAndGoesWhenItsRowGoes) {
  AddRows({"a", "b", "c", "d"});
  list.SetSelectedRow(2);  // "c"
  list.RemoveRow(list.Key(0));
  EXPECT_EQ(list.SelectedRow(), 1) << "a row above goes: the selection moves up with its row";
  EXPECT_EQ(list.Text(list.SelectedRow()), "c");
  list.RemoveRow(list.Key(2));
  EXPECT_EQ(list.Text(list.SelectedRow()), "c") << "a row below goes: nothing changes";

  // Descending order puts "c" first, and the selection stays on it; renaming the row keeps it
  // selected.
  list.SortBy(1, ui::SortOrder::Descending);
  EXPECT_EQ(list.Text(list.SelectedRow()), "c") << "sorting keeps the selected row, not the position";
  list.SetText(list.Key(list.SelectedRow()), 1, "a2");
  EXPECT_EQ(list.Text(list.SelectedRow()), "a2");

  list.RemoveRow(list.Key(list.SelectedRow()));
  EXPECT_EQ(list.SelectedRow(), -1) << "the selected row went: nothing is selected";
  // Clear drops the selection, and selecting row 0 of an empty list is ignored.
  list.SetSelectedRow(0);
  list.Clear();
  EXPECT_EQ(list.SelectedRow(), -1);
  EXPECT_EQ(list.RowCount(), 0);
  list.SetSelectedRow(0);
  EXPECT_EQ(list.SelectedRow(), -1) << "an empty list selects nothing";
}

// --- what the window hears ---

TEST_F(ListViewTest, ChangingOneCellRepaintsOnlyThatRow) {
  AddRows({"a", "b", "c", "d", "e", "f"});
  backend.ClearRepaintedRows();
  const int itemsBefore = backend.SyncCount(list, ui::Prop::Items);

  // The repaint log holds ranges of rows, here only row 4.
  list.SetText(list.Key(4), 2, "12");
  EXPECT_EQ(backend.RepaintedRows(list), (std::vector<RowRange>{{4, 4}}));
  // The same text again, a tag (which is never painted), unchecking an unchecked row and setting
  // icon 0 again all leave the log at one range.
  list.SetText(list.Key(4), 2, "12");
  list.SetCellTag(list.Key(4), 2, "hidden");
  list.SetChecked(list.Key(1), false);
  list.SetSmallIcon(list.Key(1), 0);
  EXPECT_EQ(backend.RepaintedRows(list).size(), 1u) << "no change, or a hidden one, repaints nothing";
  list.SetSmallIcon(list.Key(1), 2);
  list.SetChecked(list.Key(3), true);
  // Each real change adds one single-row range, in the order made. No Items sync happens, since no
  // row moved.
  EXPECT_EQ(backend.RepaintedRows(list), (std::vector<RowRange>{{4, 4}, {1, 1}, {3, 3}}));
  EXPECT_EQ(backend.SyncCount(list, ui::Prop::Items), itemsBefore) << "the rows stayed where they were";
}

TEST_F(ListViewTest, AddingAndRemovingRepaintTheRowsThatShift) {
  AddRows({"a", "b", "c", "d", "e"});
  EXPECT_EQ(backend.RepaintedRows(list).back(), (RowRange{4, 4})) << "a row added at the end is the only new one";
  backend.ClearRepaintedRows();

  // Removing row 1 of five shifts rows 2 to 4 up and empties row 4, which gives one range from 1
  // to 4.
  list.RemoveRow(list.Key(1));
  EXPECT_EQ(backend.RepaintedRows(list), (std::vector<RowRange>{{1, 4}})) << "the rows below and the emptied place";
  backend.ClearRepaintedRows();

  list.SortBy(1);  // already in order
  EXPECT_TRUE(backend.RepaintedRows(list).empty()) << "sorting a list that is in order repaints nothing";
  // "b" goes in at row 1 of a, c, d, e, pushing rows 1 to 4 down.
  list.AddRow("@b", {"b"});
  EXPECT_EQ(backend.RepaintedRows(list), (std::vector<RowRange>{{1, 4}}));
  backend.ClearRepaintedRows();

  // The rename moves row 0 to row 3, so rows 0 to 3 are repainted as one range.
  list.SetText(list.Key(0), 1, "d2");  // a -> d2 moves from 0 to after "d"
  EXPECT_EQ(Column(1), (std::vector<std::string>{"b", "c", "d", "d2", "e"}));
  EXPECT_EQ(backend.RepaintedRows(list), (std::vector<RowRange>{{0, 3}})) << "the rows between old and new place";
}

TEST_F(ListViewTest, PropertyChangesReachTheWindowOnceEach) {
  const int styles = backend.SyncCount(list, ui::Prop::Style);
  list.SetCheckBoxes(true);
  list.SetCheckBoxes(true);
  list.SetGridLines(true);
  list.SetFullRowSelect(true);
  list.SetColumnWidth(2, 900);
  list.SetColumnWidth(2, 900);
  list.SetColumnCaption(1, "Image");
  // Five changes count, since the repeated SetCheckBoxes and SetColumnWidth add nothing.
  EXPECT_EQ(backend.SyncCount(list, ui::Prop::Style), styles + 5);

  // A width reported by the window is stored but not sent back to it.
  list.ReportColumnWidth(3, 4500);
  EXPECT_EQ(list.Column(3).width, 4500);
  EXPECT_EQ(backend.SyncCount(list, ui::Prop::Style), styles + 5) << "the window reported it: nothing to tell it";

  AddRows({"a"});
  const int values = backend.SyncCount(list, ui::Prop::Value);
  // Selecting the row that is already selected is not sent again.
  list.SetSelectedRow(0);
  list.SetSelectedRow(0);
  EXPECT_EQ(backend.SyncCount(list, ui::Prop::Value), values + 1);
}

TEST_F(ListViewTest, TenThousandRowsAreFoundByKeyAndUpdatedRowByRow) {
  constexpr int kRows = 10000;
  for (int id = 0; id < kRows; ++id) list.AddRow("@" + std::to_string(id), {"process" + std::to_string(id)});
  ASSERT_EQ(list.RowCount(), kRows);
  // Names compare as text, so "process9999" leads the descending order.
  list.SortBy(1, ui::SortOrder::Descending);
  backend.ClearRepaintedRows();

  std::vector<RowRange> expected;
  // Every hundredth ID, 100 in all, gets a write to column 2. Each write repaints only its own
  // row, logged in the order of the writes.
  for (int id = 0; id < kRows; id += 100) {
    const int row = list.FindKey("@" + std::to_string(id));
    ASSERT_GE(row, 0);
    ASSERT_EQ(list.Text(row), "process" + std::to_string(id));
    list.SetText(list.Key(row), 2, "5");
    expected.push_back(RowRange{row, row});
  }
  EXPECT_EQ(backend.RepaintedRows(list), expected) << "100 updates repaint 100 single rows";
  EXPECT_EQ(list.Text(0), "process9999");
}

// --- the user ---

// --- column widths at the first fill ---

TEST_F(ListViewTest, ColumnsNobodySizedFitTheirCaptionAndWidestCellOnceFilled) {
  list.SetColumnWidth(3, 3000);  // a saved or laid-out width, equal to the one it had
  const std::string longName = "a-process-with-a-long-name.exe";
  list.AddRow("@1", {"a.exe", "1"});
  list.AddRow("@2", {longName, "2"});
  list.AddRow("@3", {"medium-name.exe", "3", "C:\\a\\very\\long\\path\\that\\would\\fit\\otherwise.exe"});
  // The fit waits for a posted message, so column 1 is still 1500 before DoEvents.
  EXPECT_EQ(list.Column(1).width, 1500) << "the fill is not done until its message is";
  backend.DoEvents();

  const auto measured = [&](std::string_view text) { return ui::MeasureText(list, text, list.Font()).width; };
  // The fitted width exceeds the widest cell, with a margin narrower than four extra "w".
  EXPECT_GT(list.Column(1).width, measured(longName)) << "the widest cell shows whole, with its margin";
  EXPECT_LT(list.Column(1).width, measured(longName + "wwww"));
  EXPECT_GT(list.Column(2).width, measured("CPU")) << "a caption wider than its cells shows whole";
  EXPECT_LT(list.Column(2).width, measured("CPU") + 600) << "with no more than its margin";
  EXPECT_EQ(list.Column(3).width, 3000) << "a width someone chose wins";

  // After Clear, a far wider name and another DoEvents leave the width as it was fitted.
  const int fitted = list.Column(1).width;
  list.Clear();
  list.AddRow("@4", {longName + longName});
  backend.DoEvents();
  EXPECT_EQ(list.Column(1).width, fitted) << "only the first fill sizes the columns";
}

TEST_F(ListViewTest, FittedWidthsStayBetweenTheNarrowestAndTheWidestAndLeaveDraggedColumns) {
  list.SetColumnCaption(2, "");
  // 400 "w" would exceed the upper bound, so column 1 stops at kWidestFit. Column 2, with no
  // caption and an empty cell, stays at or above kNarrowestFit but under 600.
  list.AddRow("@1", {std::string(400, 'w'), ""});
  backend.DragColumnEdge(list, 3, 2222);
  backend.DoEvents();
  EXPECT_EQ(list.Column(1).width, ui::ListView::kWidestFit);
  EXPECT_GE(list.Column(2).width, ui::ListView::kNarrowestFit);
  EXPECT_LT(list.Column(2).width, 600) << "an empty column keeps room for its sort arrow only";
  EXPECT_EQ(list.Column(3).width, 2222) << "the user's drag wins";
}

TEST_F(ListViewTest, AListGoneBeforeItsFitRunsIsLeftAlone) {
  {
    ListForm other;
    other.Load();
    other.ListView1.AddRow("@1", {"gone"});
  }
  list.AddRow("@1", {"here"});
  backend.DoEvents();  // the first fit finds no list (the sanitizers watch), the second does
  EXPECT_LT(list.Column(1).width, 1500);
}

TEST_F(ListViewTest, ClicksSelectTheRowAndRaiseTheirEvents) {
  AddRows({"a", "b", "c"});
  std::vector<std::string> events;
  list.OnItemClick = [&](int row) { events.push_back("item " + list.Text(row)); };
  list.OnDblClick = [&] { events.push_back("double " + list.Text(list.SelectedRow())); };
  list.OnColumnClick = [&](int column) {
    events.push_back("column " + std::to_string(column));
    list.SortBy(column, ui::SortOrder::Descending);
  };
  // The handler turns y into a row index by taking off the header height and dividing by the row
  // height.
  list.OnMouseUp = [&](ui::MouseButton button, int, int, int y) {
    if (button == ui::MouseButton::Right)
      events.push_back("menu at row " + std::to_string((y - HeadlessBackend::kHeaderHeight) /
                                                       HeadlessBackend::kRowHeight));
  };
  list.OnKeyDown = [&](int key, int) { events.push_back("key " + std::to_string(key)); };

  // A left click selects the row and raises OnItemClick each time, even on the same row. A double
  // click and a right click each raise the item click first.
  backend.ClickRow(list, 1);
  EXPECT_EQ(list.SelectedRow(), 1);
  backend.ClickRow(list, 1);
  backend.DoubleClickRow(list, 2);
  backend.RightClickRow(list, 0);
  EXPECT_EQ(list.SelectedRow(), 0) << "the right button selects the row under it";
  // 0x74 is 116 in decimal, the number the key event carries.
  backend.PressKey(list, 0x74);  // F5
  backend.ClickColumn(list, 1);
  // A column index past the last column raises nothing.
  backend.ClickColumn(list, 9);  // no such column
  EXPECT_EQ(events, (std::vector<std::string>{"item b", "item b", "item c", "double c", "item a", "menu at row 0",
                                              "key 116", "column 1"}));
  // The column handler sorted descending, and the selection stayed on "a", which is now last.
  EXPECT_EQ(Column(1), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(list.Text(list.SelectedRow()), "a");
}

TEST_F(ListViewTest, TheUserTogglesCheckBoxesAndTheProgramDoesSoSilently) {
  AddRows({"a", "b"});
  list.SetCheckBoxes(true);
  std::vector<std::string> checks;
  list.OnItemCheck = [&](int row) { checks.push_back(list.Text(row) + (list.Checked(row) ? " on" : " off")); };
  list.OnItemClick = [&](int) { checks.push_back("click"); };

  // Only the user's clicks on a box raise OnItemCheck, after the state has flipped, and they raise
  // no item click. SetChecked, SetSelectedRow and SetText in code are silent.
  backend.ClickCheckBox(list, 1);
  backend.ClickCheckBox(list, 1);
  backend.ClickCheckBox(list, 0);
  list.SetChecked(list.Key(0), false);
  list.SetSelectedRow(1);
  list.SetText(list.Key(1), 1, "bb");
  EXPECT_EQ(checks, (std::vector<std::string>{"b on", "b off", "a on"}));
  EXPECT_FALSE(list.Checked(0));
}

TEST_F(ListViewTest, ImagesAreFoundByKeyIgnoringCaseAndKeepTheirNumbers) {
  ui::ImageList icons;
  ui::Canvas red(32, 8, ui::Rgb(255, 0, 0));
  // Image numbers start at 1, so IndexOf answers 0 for an unknown or empty key.
  EXPECT_EQ(icons.Add("", red), 1) << "a default image without a key";
  EXPECT_EQ(icons.Add("explorer.exe", red, ui::Rgb(0, 0, 255)), 2);
  // A key already present, in any letter case, keeps its first picture and returns that picture's
  // number.
  EXPECT_EQ(icons.Add("EXPLORER.EXE", ui::Canvas(16, 16)), 2) << "a key already present keeps its image";
  EXPECT_EQ(icons.Count(), 2);
  EXPECT_EQ(icons.IndexOf("Explorer.exe"), 2);
  EXPECT_EQ(icons.IndexOf("notepad.exe"), 0);
  EXPECT_EQ(icons.IndexOf(""), 0);

  // Pictures are stored at 16 x 16. The 32 x 8 source is cut at the right, and the rows below its
  // height take the colour given as the third argument to Add.
  const ui::Canvas& picture = icons.Picture(2);
  EXPECT_EQ(picture.Width(), 16);
  EXPECT_EQ(picture.Height(), 16);
  EXPECT_EQ(picture.GetPixel(15, 7), ui::Rgb(255, 0, 0)) << "a wider picture is cut";
  EXPECT_EQ(picture.GetPixel(0, 8), ui::Rgb(0, 0, 255)) << "a lower picture is filled";

  list.SetSmallIcons(&icons);
  // AddRow takes the image number as its third argument.
  list.AddRow("@1", {"explorer.exe"}, icons.IndexOf("explorer.exe"));
  EXPECT_EQ(list.SmallIcon(0), 2);
}

}  // namespace
