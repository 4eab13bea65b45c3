// The stored column widths of one list: read with the whole-number rules of
// the settings, the current width standing in for what is missing or does
// not convert, and never written (or read) narrower than 240 twips.
#include "settings/settings_columns.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/fake/fake_settings_store.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

constexpr std::string_view kApp = "Tarvel";
constexpr std::string_view kSection = "Quillon Manager";

// A fake store and a section over the same app and section, so Store and Stored can set and
// inspect keys around the code under test.
class SettingsColumnsTest : public ::testing::Test {
 protected:
  void Store(const std::string& key, const std::string& value) { store.Write(kApp, kSection, key, value); }
  std::optional<std::string> Stored(const std::string& key) { return store.Read(kApp, kSection, key); }

  platform::fake::FakeSettingsStore store;
  platform::SettingsSection section{store, std::string(kApp), std::string(kSection)};
};

struct StoredWidthCase {
  const char* stored;  // nullptr: no key
  int expected;        // the column was 1000 wide
};

class StoredWidthTest : public SettingsColumnsTest, public ::testing::WithParamInterface<StoredWidthCase> {};

// Only ListView4_2, the second column counted from 1, may be stored. The first column, at 900, has
// no key and must keep its width.
TEST_P(StoredWidthTest, ReadsWholeNumbersAndKeepsTheWidthForAnythingElse) {
  if (GetParam().stored) Store("ListView4_2", GetParam().stored);
  settings::ListColumnWidths list{"ListView4", {900, 1000}};
  settings::LoadColumnWidths(section, list);
  EXPECT_EQ(list.widths[1], GetParam().expected);
  EXPECT_EQ(list.widths[0], 900) << "a column without a key keeps its width";
}

// Blanks around a number are allowed, and a half rounds to the even whole number: 1200.5 gives
// 1200 and 1201.5 gives 1202. Values under 240, negatives included, become 240. Text, an empty
// value, a number too big for an int (99999999999), and letters among the digits (15OO) all keep
// the current 1000.
INSTANTIATE_TEST_SUITE_P(Cases, StoredWidthTest,
                         ::testing::Values(StoredWidthCase{"1500", 1500}, StoredWidthCase{" 1800 ", 1800},
                                           StoredWidthCase{"1200.5", 1200}, StoredWidthCase{"1201.5", 1202},
                                           StoredWidthCase{"240", 240}, StoredWidthCase{"12", 240},
                                           StoredWidthCase{"-300", 240}, StoredWidthCase{"wide", 1000},
                                           StoredWidthCase{"", 1000}, StoredWidthCase{"99999999999", 1000},
                                           StoredWidthCase{"15OO", 1000}, StoredWidthCase{nullptr, 1000}));

// Keys run from _1 to the column count, so _0 and _6 stay absent for five columns, and 100 and -7
// are written as 240.
TEST_F(SettingsColumnsTest, WritesEveryColumnOneBasedAndNeverBelow240) {
  settings::SaveColumnWidths(section, settings::ListColumnWidths{"ListView20", {100, 240, 241, 5000, -7}});
  EXPECT_EQ(Stored("ListView20_1"), "240");
  EXPECT_EQ(Stored("ListView20_2"), "240");
  EXPECT_EQ(Stored("ListView20_3"), "241");
  EXPECT_EQ(Stored("ListView20_4"), "5000");
  EXPECT_EQ(Stored("ListView20_5"), "240");
  EXPECT_EQ(Stored("ListView20_0"), std::nullopt);
  EXPECT_EQ(Stored("ListView20_6"), std::nullopt);

  // With writes failing the save is dropped without notice, and the earlier 240 remains.
  store.writesFail = true;
  settings::SaveColumnWidths(section, settings::ListColumnWidths{"ListView20", {3000}});  // ignored
  EXPECT_EQ(Stored("ListView20_1"), "240");
}

// One three-column list; the widths given to AddColumn are what a load falls back to.
class ListForm : public ui::Form {
 public:
  ListForm() : ui::Form("Form5") {
    ListView20.AddColumn("Protocol", 1000);
    ListView20.AddColumn("Local", 2000);
    ListView20.AddColumn("Remote", 2000);
  }
  ui::ListView ListView20{*this, "ListView20"};
};

// A real list view uses its own name as the key prefix. listview20_1 matches despite its case,
// "narrow" leaves column 2 at 2000, and a key past the last column is ignored.
TEST_F(SettingsColumnsTest, AListViewKeepsItsWidthsUnderItsOwnName) {
  ui::headless::HeadlessBackend backend;
  ListForm form;
  form.Load();
  Store("listview20_1", "1300");  // keys compare without regard to case
  Store("ListView20_2", "narrow");
  Store("ListView20_4", "9000");  // no such column
  settings::LoadColumnWidths(section, form.ListView20);
  EXPECT_EQ(form.ListView20.ColumnCount(), 3);
  EXPECT_EQ(form.ListView20.Column(1).width, 1300);
  EXPECT_EQ(form.ListView20.Column(2).width, 2000);
  EXPECT_EQ(form.ListView20.Column(3).width, 2000);
  // DoEvents after a new row lets the list fit columns to their content, except the column whose
  // width was stored.
  form.ListView20.AddRow("1", {"TCP", "127.0.0.1:80"});
  backend.DoEvents();
  EXPECT_EQ(form.ListView20.Column(1).width, 1300) << "a stored width wins over the fit";
  EXPECT_LT(form.ListView20.Column(2).width, 2000) << "a column without a stored width fits its content";

  // Column 3 dragged to 150 is saved as 240, column 2 is saved at 2600, and column 1 keeps its
  // stored 1300.
  backend.DragColumnEdge(form.ListView20, 3, 150);
  backend.DragColumnEdge(form.ListView20, 2, 2600);
  settings::SaveColumnWidths(section, form.ListView20);
  EXPECT_EQ(Stored("ListView20_1"), "1300");
  EXPECT_EQ(Stored("ListView20_2"), "2600");
  EXPECT_EQ(Stored("ListView20_3"), "240");
  EXPECT_EQ(Stored("ListView20_4"), "9000") << "a key beyond the columns is left alone";
}

}  // namespace

namespace {

struct ColumnListCase {
  const char* stored;
  std::vector<int> columns;  // of a list of 3 columns
};

class ColumnListTest : public ::testing::TestWithParam<ColumnListCase> {};

// Only numbers from 1 to the count are kept, in their first position. Repeats, numbers out of
// range, non-numbers, empty pieces and a number too large to read are dropped, so "1,1,3,3" gives
// {1, 3} and "0,4,-1,2" gives {2}.
TEST_P(ColumnListTest, KeepsTheNumbersThatNameAColumnOnce) {
  EXPECT_EQ(settings::ParseColumnList(GetParam().stored, 3), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnListTest,
                         ::testing::Values(ColumnListCase{"1,3,2", {1, 3, 2}}, ColumnListCase{"3", {3}},
                                           ColumnListCase{" 1 , 3 ", {1, 3}}, ColumnListCase{"1,1,3,3", {1, 3}},
                                           ColumnListCase{"0,4,-1,2", {2}}, ColumnListCase{"", {}},
                                           ColumnListCase{",,", {}}, ColumnListCase{"one,2", {2}},
                                           ColumnListCase{"99999999999999999999,1", {1}}));

// ReportColumnWidth marks column 2's width as chosen before that column is hidden and the order
// becomes 3,1,2. The save writes the shown columns in display order as "3,1" under _columns, keeps
// width key 2 though hidden, and writes no width for column 1. A fresh form loading the section
// gets the hidden column and the full order back.
TEST_F(SettingsColumnsTest, TheShownColumnsAndTheirOrderComeBackBesideTheWidths) {
  ui::headless::HeadlessBackend backend;
  ListForm form;
  form.Load();
  ui::ListView& list = form.ListView20;
  list.ReportColumnWidth(2, 2000);
  list.SetColumnShown(2, false);
  list.SetColumnOrder({3, 1, 2});
  settings::SaveColumnWidths(section, list);
  EXPECT_EQ(Stored("ListView20_columns"), "3,1");
  EXPECT_EQ(Stored("ListView20_2"), "2000") << "a hidden column keeps its width key";
  EXPECT_EQ(Stored("ListView20_1"), std::nullopt) << "a width the user never chose stays free to fit";

  ListForm again;
  again.Load();
  settings::LoadColumnWidths(section, again.ListView20);
  EXPECT_FALSE(again.ListView20.ColumnShown(2));
  EXPECT_TRUE(again.ListView20.ColumnShown(3));
  EXPECT_EQ(again.ListView20.ColumnOrder(), (std::vector<int>{3, 1, 2}));
}

// A stored choice of "3" still shows column 1, first in the order, then the listed 3 and the
// hidden 2. Text that names no valid column gives an empty choice, which leaves every column
// shown.
TEST_F(SettingsColumnsTest, AChoiceWithoutTheRowsOwnColumnStillShowsIt) {
  ui::headless::HeadlessBackend backend;
  ListForm form;
  form.Load();
  Store("ListView20_columns", "3");
  settings::LoadColumnWidths(section, form.ListView20);
  EXPECT_TRUE(form.ListView20.ColumnShown(1));
  EXPECT_FALSE(form.ListView20.ColumnShown(2));
  EXPECT_EQ(form.ListView20.ColumnOrder(), (std::vector<int>{1, 3, 2}));
  Store("ListView20_columns", "nothing here");
  ListForm fresh;
  fresh.Load();
  settings::LoadColumnWidths(section, fresh.ListView20);
  EXPECT_TRUE(fresh.ListView20.ColumnShown(2)) << "a choice that names no column changes nothing";
}

}  // namespace
