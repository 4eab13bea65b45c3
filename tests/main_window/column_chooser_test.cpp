// A right click on a list's headers offers its columns, ticked when shown;
// a choice shows or hides one, and the list keeps it from one run to the
// next under its own key, beside its column widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tasks/process_row.h"
#include "tests/main_window/fixture.h"

namespace {

class ColumnChooserTest : public Form5Fixture {
 protected:
  ColumnChooserTest() { machine.services.Add("Spooler", "Print Spooler", platform::ServiceState::Running); }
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
    ASSERT_EQ(static_cast<int>(f.ListTools().Columns().Entries().size()), list->ColumnCount());
    for (int column = 1; column <= list->ColumnCount(); ++column) {
      const ui::MenuItem& entry = *f.ListTools().Columns().Entries()[static_cast<std::size_t>(column - 1)];
      EXPECT_EQ(entry.Caption(), list->Column(column).caption);
      EXPECT_EQ(entry.Checked(), list->ColumnShown(column));
      EXPECT_EQ(entry.Enabled(), column != 1) << "the row's own column cannot be hidden";
    }
  }
}

TEST_F(ColumnChooserTest, AChoiceHidesAColumnAndTheNextRunKeepsIt) {
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Services));
  ui::ListView& list = f.Services.ListView4;
  const std::string caption = list.Column(3).caption;
  list.SetColumnOrder({1, 3, 2, 4, 5, 6, 7, 8});
  list.RaiseColumnMenu();
  EXPECT_EQ(f.ListTools().Columns().Entries()[1]->Caption(), caption) << "the entries follow the order shown";
  ui::MenuItem* entry = EntryFor(f, caption);
  ASSERT_NE(entry, nullptr);
  backend.Choose(*entry);
  EXPECT_FALSE(list.ColumnShown(3));
  list.RaiseColumnMenu();
  EXPECT_FALSE(EntryFor(f, caption)->Checked());

  app::Form5& next = Restart();
  EXPECT_FALSE(next.Services.ListView4.ColumnShown(3));
  EXPECT_TRUE(next.Services.ListView4.ColumnShown(2));
  EXPECT_EQ(next.Services.ListView4.ColumnOrder(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 3}))
      << "the shown ones in their order, the hidden one after";
}

}  // namespace
