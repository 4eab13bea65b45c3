// A right click on a list's headers offers its columns, ticked when shown;
// a choice shows or hides one, and the list keeps it from one run to the
// next under its own key, beside its column widths.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_columns.h"
#include "tasks/process_row.h"
#include "tests/main_window/fixture.h"

namespace {

class ColumnChooserTest : public Form5Fixture {
 protected:
  // Every test in this fixture starts with one running service on the fake machine.
  ColumnChooserTest() { machine.services.Add("Spooler", "Print Spooler", platform::ServiceState::Running); }
  // Looks up a chooser entry by caption and returns nullptr when none matches. Because entries
  // follow the order shown, a test that reorders columns cannot find an entry by its column
  // number.
  ui::MenuItem* EntryFor(app::Form5& f, const std::string& caption) {
    for (const auto& entry : f.ListTools().Columns().Entries())
      if (entry->Caption() == caption) return entry.get();
    return nullptr;
  }
};

TEST_F(ColumnChooserTest, EveryKeptListOffersItsColumnsTickedWhenShown) {
  app::Form5& f = Start();
  EXPECT_FALSE(f.TaskManager.ListView1.ColumnShown(tasks::kIoReadColumn)) << "the transfer columns start hidden";
  for (ui::ListView* list : {&f.TaskManager.ListView1, &f.Services.ListView4, &f.Startup.ListView5,
                             &f.Connections.ListView20, &f.Shortcuts.ListView3, &f.SpecialFolders.ListView2}) {
    SCOPED_TRACE(list->Name());
    list->RaiseColumnMenu();
    ASSERT_FALSE(backend.PopupMenus().empty());
    EXPECT_EQ(backend.PopupMenus().back().menu, &f.ListTools().Columns().Root);
    // There is one entry for every column, whether it is hidden or shown.
    ASSERT_EQ(static_cast<int>(f.ListTools().Columns().Entries().size()), list->ColumnCount());
    for (int column = 1; column <= list->ColumnCount(); ++column) {
      // Columns are numbered from 1 and entries from 0, hence column - 1.
      const ui::MenuItem& entry = *f.ListTools().Columns().Entries()[static_cast<std::size_t>(column - 1)];
      EXPECT_EQ(entry.Caption(), list->Column(column).caption);
      EXPECT_EQ(entry.Checked(), list->ColumnShown(column));
      // Only the first column's entry is disabled, because that column cannot be hidden.
      EXPECT_EQ(entry.Enabled(), column != 1) << "the row's own column cannot be hidden";
    }
  }
}

TEST_F(ColumnChooserTest, AChoiceHidesAColumnAndTheNextRunKeepsIt) {
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Services));
  ui::ListView& list = f.Services.ListView4;
  const std::string caption = list.Column(3).caption;
  // Columns 2 and 3 are swapped on screen, so column 3's entry becomes the second entry.
  list.SetColumnOrder({1, 3, 2, 4, 5, 6, 7, 8});
  list.RaiseColumnMenu();
  EXPECT_EQ(f.ListTools().Columns().Entries()[1]->Caption(), caption) << "the entries follow the order shown";
  ui::MenuItem* entry = EntryFor(f, caption);
  ASSERT_NE(entry, nullptr);
  // Choosing an entry toggles that column. Raising the menu again rebuilds it with the entry
  // unchecked.
  backend.Choose(*entry);
  EXPECT_FALSE(list.ColumnShown(3));
  list.RaiseColumnMenu();
  EXPECT_FALSE(EntryFor(f, caption)->Checked());

  app::Form5& next = Restart();
  EXPECT_FALSE(next.Services.ListView4.ColumnShown(3));
  EXPECT_TRUE(next.Services.ListView4.ColumnShown(2));
  // The saved order {1,3,2,4,…,8} loses column 3 among the shown ones and gets it back at the end:
  // {1,2,4,5,6,7,8,3}.
  EXPECT_EQ(next.Services.ListView4.ColumnOrder(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 3}))
      << "the shown ones in their order, the hidden one after";
}

}  // namespace

namespace {

class KeptColumnsTest : public ColumnChooserTest {
 protected:
  // Reads the raw stored value, nullopt when the key is absent.
  std::optional<std::string> Stored(const std::string& key) {
    return machine.settings.Read("Tarvel", "Quillon Manager", key);
  }
  // Every list with a column chooser, by the name the settings keep it under.
  static std::vector<std::pair<ui::ListView*, std::string>> ChooserLists(app::Form5& f) {
    // The Connections page's ListView6 and ListView8 are kept under "Tcp" names, apart from the
    // task manager's lists of the same names.
    return {{&f.TaskManager.ListView1, "ListView1"},  {&f.TaskManager.ListView7, "ListView7"},
            {&f.TaskManager.ListView6, "ListView6"},  {&f.TaskManager.ListView8, "ListView8"},
            {&f.Services.ListView4, "ListView4"},     {&f.Startup.ListView5, "ListView5"},
            {&f.Connections.ListView20, "ListView20"}, {&f.Connections.ListView6, "TcpListView6"},
            {&f.Connections.ListView8, "TcpListView8"}, {&f.Shortcuts.ListView3, "ListView3"},
            {&f.SpecialFolders.ListView2, "ListView2"}};
  }
};

TEST_F(KeptColumnsTest, EveryListWithAChooserKeepsItsChoicesTheMomentTheyAreMadeAndAcrossARestart) {
  app::Form5& f = Start();
  for (const auto& [list, name] : ChooserLists(f)) {
    SCOPED_TRACE(name);
    list->RaiseColumnMenu();
    ASSERT_EQ(backend.PopupMenus().back().menu, &f.ListTools().Columns().Root) << "the list has a chooser";
    // A list with a single column has nothing to hide and only has its width dragged.
    if (list->ColumnCount() >= 2) backend.Choose(*f.ListTools().Columns().Entries()[1]);  // hides the second column
    backend.DragColumnEdge(*list, 1, 2345);
    // The stored values are written by posted actions, which must run before the keys are read.
    ASSERT_TRUE(backend.RunPosted());
    ASSERT_FALSE(list->ColumnCount() >= 2 && list->ColumnShown(2));
    // Stored at once: a process killed now keeps them.
    std::vector<int> shown;
    // The expected text lists the shown columns in the order they are displayed, which is the same
    // form the chooser stores.
    for (const int column : list->ColumnOrder())
      if (list->ColumnShown(column)) shown.push_back(column);
    EXPECT_EQ(Stored(name + "_columns"), settings::ColumnListText(shown));
    EXPECT_EQ(Stored(name + "_1"), "2345") << "the width keys keep their meaning";
  }

  app::Form5& next = Restart();
  for (const auto& [list, name] : ChooserLists(next)) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(list->ColumnCount() >= 2 && list->ColumnShown(2));
    // The width dragged to 2345 comes back after a restart through the unchanged "_1" key.
    EXPECT_EQ(list->Column(1).width, 2345);
  }
}

// Only the dragged column's width gets a key. Every other list, and ListView5's first column,
// still has none after a restart.
TEST_F(KeptColumnsTest, AWidthTheUserNeverChoseIsNotStoredSoTheNextRunStillFitsIt) {
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Startup));
  backend.DragColumnEdge(f.Startup.ListView5, 2, 1999);
  ASSERT_TRUE(backend.RunPosted());
  app::Form5& next = Restart();
  EXPECT_EQ(Stored("ListView5_2"), "1999");
  EXPECT_EQ(next.Startup.ListView5.Column(2).width, 1999);
  for (const auto& [list, name] : ChooserLists(next)) {
    SCOPED_TRACE(name);
    if (name == "ListView5") continue;
    EXPECT_EQ(Stored(name + "_1"), std::nullopt) << "left to the page's layout and to its content";
  }
  EXPECT_EQ(Stored("ListView5_1"), std::nullopt);
}

// Width keys written without any "_columns" key are still read, and every column stays shown.
TEST_F(KeptColumnsTest, AnOlderSettingsFileWithWidthsOnlyIsReadForTheNewlyKeptLists) {
  machine.settings.Write("Tarvel", "Quillon Manager", "ListView3_2", "2500");
  machine.settings.Write("Tarvel", "Quillon Manager", "ListView2_1", "3100");
  app::Form5& f = Start();
  EXPECT_EQ(f.Shortcuts.ListView3.Column(2).width, 2500);
  EXPECT_EQ(f.SpecialFolders.ListView2.Column(1).width, 3100);
  EXPECT_TRUE(f.Shortcuts.ListView3.ColumnShown(3)) << "no choice stored: every column shown";
}

// Hiding a column in the Connections list leaves the task manager's list of the same name
// untouched.
TEST_F(KeptColumnsTest, TheTaskManagersAndTheConnectionsModulesListsKeepTheirOwnChoices) {
  app::Form5& f = Start();
  f.Connections.ListView6.RaiseColumnMenu();
  backend.Choose(*f.ListTools().Columns().Entries()[1]);
  ASSERT_TRUE(backend.RunPosted());
  app::Form5& next = Restart();
  EXPECT_FALSE(next.Connections.ListView6.ColumnShown(2));
  EXPECT_TRUE(next.TaskManager.ListView6.ColumnShown(2)) << "the task manager's modules list is another list";
}

}  // namespace
