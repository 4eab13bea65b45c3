// Sorting by a clicked column: figures by their value, names as text, and
// the rows keep their cells together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listutil/column_sorting.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"
#include "ui/list_view.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

struct CellCase {
  const char* a;
  const char* b;
  int order;  // the sign of CompareCells(a, b)
};

TEST(CompareCellsTest, NumbersByValueTextsAsText) {
  const CellCase cases[] = {
      {"9", "10", -1},              // a figure, not the text "1..." first
      {"100", "99", 1},
      {"1,024", "987", 1},          // thousands separators
      {"1.024", "987", 1},          // a user's format that groups with dots
      {"1 024 000", "999 999", 1},  // or with blanks
      {"1\xC2\xA0" "024", "999", 1},  // or with no-break spaces
      {"007", "7", 0},
      {"-5", "3", -1},
      {"-10", "-9", -1},
      {"12345678901234567890", "9", 1},  // longer than any machine word
      {"1,5", "2", 1},              // not a grouping: a text, after every figure
      {"192.168.1.10", "192.168.1.9", -1},  // an address compares as text
      {"", "0", -1},                // blank cells first
      {" ", "", 0},
      {"alpha", "Beta", -1},        // letter case does not count
      {"ZETA", "zeta", 0},
      {"svchost.exe", "12", 1},     // a name in a figure column comes last
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(Sign(listutil::CompareCells(c.a, c.b)), c.order) << '"' << c.a << "\" vs \"" << c.b << '"';
    EXPECT_EQ(Sign(listutil::CompareCells(c.b, c.a)), -c.order) << "reversed: " << c.a << ", " << c.b;
  }
}

class SortForm : public ui::Form {
 public:
  SortForm() : ui::Form("SortForm") {
    ListView1.AddColumn("Name");
    ListView1.AddColumn("Working Set (KB)");
    ListView1.AddColumn("PID");
  }
  ui::ListView ListView1{*this, "ListView1"};
};

class ColumnSortingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Load();
    listutil::SortOnColumnClick(list);
    struct Row {
      const char* name;
      const char* kilobytes;
      const char* id;
    };
    for (const Row& row : {Row{"svchost.exe", "12,340", "10"}, Row{"Idle", "8", "0"},
                           Row{"explorer.exe", "987", "9"}, Row{"csrss.exe", "1,024", "100"}}) {
      list.AddRow(std::string("@") + row.id, {row.name, row.kilobytes, row.id});
    }
  }
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int row = 0; row < list.RowCount(); ++row) texts.push_back(list.Text(row, column));
    return texts;
  }

  ui::headless::HeadlessBackend backend;
  SortForm form;
  ui::ListView& list = form.ListView1;
};

TEST_F(ColumnSortingTest, AClickSortsFiguresByValueAndNamesAsText) {
  backend.ClickColumn(list, 3);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "9", "10", "100"}));
  EXPECT_TRUE(list.Sorted());
  EXPECT_EQ(list.SortKey(), 3) << "the header shows the arrow on the sort column";
  backend.ClickColumn(list, 2);
  EXPECT_EQ(Column(2), (std::vector<std::string>{"8", "987", "1,024", "12,340"}));
  backend.ClickColumn(list, 1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"csrss.exe", "explorer.exe", "Idle", "svchost.exe"}));
}

TEST_F(ColumnSortingTest, RowsKeepTheirCellsAndStaySortedAsTheyChange) {
  backend.ClickColumn(list, 3);

  EXPECT_EQ(list.TextOf("@9"), "explorer.exe");
  EXPECT_EQ(list.TextOf("@9", 2), "987");

  list.SetText("@9", 3, "1000");
  list.AddRow("@50", {"new.exe", "", "50"});
  EXPECT_EQ(Column(3), (std::vector<std::string>{"0", "10", "50", "100", "1000"}));
  EXPECT_EQ(list.Text(list.FindKey("@9")), "explorer.exe");
}

}  // namespace
