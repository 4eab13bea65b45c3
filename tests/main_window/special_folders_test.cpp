// The special-folders page: the shell's folders in their order with their
// paths here, the chosen one under the list, and opening it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/main_window/fixture.h"

namespace {

class SpecialFoldersTest : public Form5Fixture {
 protected:
  app::Form5& ShowFolders() {
    ShipEnglish();
    machine.shellFolders.specialFolders = {{36, "C:\\windows"}, {5, "C:\\Users\\tester\\My Documents\\"},
                                           {7, "C:\\Start Menu\\Startup"}};
    app::Form5& f = Start();
    f.ShowSection(static_cast<int>(app::Section::SpecialFolders));
    return f;
  }
};

TEST_F(SpecialFoldersTest, ListsTheFoldersInOrderWithTheirPaths) {
  app::Form5& f = ShowFolders();
  ui::ListView& list = f.SpecialFolders.ListView2;
  EXPECT_TRUE(f.Frame1[3].Visible());
  EXPECT_GT(list.Width(), f.PageArea().width / 2) << "the list fills the page";
  EXPECT_GT(f.SpecialFolders.Label19[1].Top(), list.Top() + list.Height()) << "the path stands under the list";
  ASSERT_EQ(list.RowCount(), 32);
  // Rows by position: key, name from the language file, path ("\" added;
  // empty where the machine has no such folder).
  const struct {
    int row;
    const char* key;
    const char* name;
    const char* path;
  } rows[] = {
      {0, "@59", "CD Burning Area", ""},
      {12, "@36", "Windows Directory", "C:\\windows\\"},
      {19, "@6", "Favorites", ""},
      {22, "@5", "My Documents", "C:\\Users\\tester\\My Documents\\"},
      {30, "@7", "Startup", "C:\\Start Menu\\Startup\\"},
      {31, "@32", "Internet Cache", ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(list.Key(r.row), r.key) << r.row;
    EXPECT_EQ(list.Text(r.row), r.name) << r.row;
    EXPECT_EQ(list.Text(r.row, 2), r.path) << r.row;
    EXPECT_EQ(list.SmallIcon(r.row), listutil::SpecialFoldersPage::kFolderImage);
  }
  EXPECT_EQ(list.SelectedRow(), 0);
  EXPECT_EQ(f.SpecialFolders.Label19[0].Caption(), "[CD Burning Area] :");
}

TEST_F(SpecialFoldersTest, OpensTheChosenFolderAsOneArgumentAndNothingForAMissingOne) {
  app::Form5& f = ShowFolders();
  ui::ListView& list = f.SpecialFolders.ListView2;
  // The first row, the CD burning area, does not exist here.
  backend.Click(f.SpecialFolders.Label19[1]);
  backend.DoubleClickRow(list, 0);
  EXPECT_TRUE(machine.launcher.opened.empty());

  backend.DoubleClickRow(list, 22);
  backend.ClickRow(list, 12);
  EXPECT_EQ(f.SpecialFolders.Label19[0].Caption(), "[Windows Directory] :");
  backend.Click(f.SpecialFolders.Label19[1]);
  list.SetSelectedRow(30);
  backend.PressKey(list, 0x0D);
  EXPECT_EQ(machine.launcher.opened, (std::vector<platform::fake::FakeLauncher::Opened>{{"C:\\Users\\tester\\My Documents\\", ""},
                                                                 {"C:\\windows\\", ""},
                                                                 {"C:\\Start Menu\\Startup\\", ""}}));
}

TEST_F(SpecialFoldersTest, SortingKeepsEachRowTogether) {
  app::Form5& f = ShowFolders();
  ui::ListView& list = f.SpecialFolders.ListView2;
  backend.ClickColumn(list, 2);
  // Blank paths first, then the paths as text.
  EXPECT_EQ(list.Text(31, 2), "C:\\windows\\");
  EXPECT_EQ(list.Key(31), "@36");
  EXPECT_EQ(list.Text(31), "Windows Directory");
  backend.ClickColumn(list, 1);
  EXPECT_EQ(list.Text(0), "Application Data");
  EXPECT_EQ(list.Key(0), "@26");
}

}  // namespace
