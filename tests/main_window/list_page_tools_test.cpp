// The tools every list page shares, on a small page of their own outside the
// main window: the list menu opens over the page with the entries its rows
// take, its entries act on the page on screen only, and the tool buttons and
// the search popup act on the page whose button was pressed.
#include "app/main_window/list_page_tools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/list_tool_buttons.h"
#include "platform/fake/fake_platform.h"
#include "tray/form6.h"
#include "ui/headless/headless_backend.h"

namespace {

// A page of startup entries: the menu shows "Edit Item" for its rows, which
// the page disables on a locked row, and "Hide Windows entries".
class EntriesPage final : public listutil::ListPage {
 public:
  EntriesPage(ui::Frame& frame, int index)
      : List{frame, "ListView40", index}, Tools{frame, index, "Command40", index} {
    List.AddColumn("Entry");
    List.AddColumn("Command");
    List.AddRow("a", {"agent", "\"C:\\apps\\agent.exe\" /tray"});
    List.AddRow("b", {"locked", "C:\\apps\\locked.exe"});
  }

  listutil::CurrentList ListNow() override {
    return {&List, listutil::SearchCategory::Processes, "Export List of Entries", tasks::ListSection::Startup};
  }
  listutil::RowFile SelectedFile() override { return {List.TextOf(List.SelectedKey(), 2), true}; }
  std::vector<ui::ListView*> SortedLists() override { return {&List}; }
  listutil::ToolButtonSet ToolButtons() override { return {&Tools.Properties(), &Tools.Export(), &Tools.Search}; }
  void WireListMenu(tasks::TaskManagerMenu& menu) override {
    menu.edit_item_menu.OnClick = [] {};
  }
  void PrepareListMenu(tasks::TaskManagerMenu& menu) override {
    menu.edit_item_menu.SetEnabled(List.SelectedKey() != "b");
  }
  void SetHideWindowsEntries(bool hide) override { hiding = hide; }
  bool HidingWindowsEntries() const override { return hiding; }

  ui::ListView List;
  controls::ListToolButtons Tools;
  bool hiding = false;
};

class ListPageToolsTest : public ::testing::Test {
 protected:
  ListPageToolsTest() {
    form.Load();
    tray.Load();
    tools.Serve(first);
    tools.Serve(second);
  }

  // The entries the menu shows now, in menu order, and which are enabled.
  std::vector<std::string> ShownEntries() {
    std::vector<std::string> shown;
    for (const ui::MenuItem* item : tools.Menu().Root().Items())
      if (item->Visible() && item->Caption() != "-") shown.push_back(item->Name() + (item->Enabled() ? "" : " (off)"));
    return shown;
  }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  platform::Platform platform = machine.AsPlatform();
  i18n::LanguageTexts texts;
  ui::Form form{"Form40"};
  ui::Frame frame{form, "Frame40"};
  EntriesPage first{frame, 0};
  EntriesPage second{frame, 1};
  listutil::ListPage* onScreen = &first;
  app::ListPageTools tools{form, platform, texts, [this] { return onScreen; }};
  tray::Form6 tray;
};

TEST_F(ListPageToolsTest, TheMenuOpensOverThePageWithTheEntriesItsSelectedRowTakes) {
  const struct {
    int row;
    bool hiding;
    std::vector<std::string> entries;
  } cases[] = {
      {0, false, {"edit_item_menu", "hide_windows_menu", "file_properties_menu", "copy_menu", "export_list_menu",
                  "googleit_menu"}},
      {1, true, {"edit_item_menu (off)", "hide_windows_menu", "file_properties_menu", "copy_menu", "export_list_menu",
                 "googleit_menu"}},
  };
  for (const auto& c : cases) {
    first.hiding = c.hiding;
    first.List.SetSelectedRow(c.row);
    first.OnListMenu();  // as the page's right click raises it
    ASSERT_FALSE(backend.PopupMenus().empty());
    EXPECT_EQ(backend.PopupMenus().back().menu, &tools.Menu().Root());
    EXPECT_EQ(ShownEntries(), c.entries) << c.row;
    EXPECT_EQ(tools.Menu().hide_windows_menu.Checked(), c.hiding) << c.row;
  }
  EXPECT_FALSE(tools.Menu().Root().Visible()) << "the menu's container never shows in the menu bar";
}

TEST_F(ListPageToolsTest, TheMenuActsOnThePageOnScreenOnly) {
  first.List.SetSelectedKey("a");
  second.List.SetSelectedKey("b");
  onScreen = &second;
  backend.Choose(tools.Menu().hide_windows_menu);
  backend.Choose(tools.Menu().copy_menu);
  EXPECT_TRUE(second.hiding);
  EXPECT_FALSE(first.hiding);
  EXPECT_EQ(machine.clipboard.text, "locked\tC:\\apps\\locked.exe");

  // The export's title says what a filter keeps out, in the language's words.
  texts.Set("list_filtered", "gefiltert nach");
  second.List.SetFilterText("lock");
  backend.Choose(tools.Menu().export_list_menu);  // the dialog is cancelled
  ASSERT_EQ(backend.ShownFileDialogs().size(), 1u);
  EXPECT_EQ(backend.ShownFileDialogs()[0].title, "Export List of Entries (gefiltert nach \"lock\")");

  // No list page on screen: the entries do nothing.
  onScreen = nullptr;
  for (ui::MenuItem* entry : {&tools.Menu().copy_menu, &tools.Menu().export_list_menu,
                              &tools.Menu().hide_windows_menu, &tools.Menu().google_menu})
    backend.Choose(*entry);
  EXPECT_EQ(machine.clipboard.textsPut, 1);
  EXPECT_EQ(backend.ShownFileDialogs().size(), 1u);
  EXPECT_TRUE(second.hiding);
  EXPECT_TRUE(machine.os.opened.empty());
}

TEST_F(ListPageToolsTest, TheButtonsAndTheHeadersServeTheirOwnPage) {
  machine.shellFolders.files.insert("C:\\apps\\agent.exe");
  first.List.SetSelectedKey("a");
  second.List.SetSelectedKey("b");
  onScreen = &second;

  // The properties of the program that the selected command runs.
  backend.Click(first.Tools.Properties());
  EXPECT_EQ(machine.os.propertiesShown, std::vector<std::string>{"C:\\apps\\agent.exe"});

  // The search popup needs the tray form; once there, it searches for the
  // selection of the page whose button opened it.
  backend.Click(first.Tools.Search);
  EXPECT_TRUE(backend.PopupMenus().empty());
  tools.UseSearchPopup(tray);
  backend.Click(first.Tools.Search);
  ASSERT_EQ(backend.PopupMenus().size(), 1u);
  EXPECT_EQ(backend.PopupMenus()[0].menu, &tray.search_engines);
  backend.Choose(tray.search_engine_entries[0]);
  EXPECT_EQ(machine.os.opened, std::vector<std::string>{"https://www.google.com/search?q=%22agent%22"});

  // A click on a header sorts the list; a right click offers its columns.
  backend.ClickColumn(first.List, 2);
  EXPECT_TRUE(first.List.Sorted());
  EXPECT_EQ(first.List.SortKey(), 2);
  first.List.RaiseColumnMenu();
  EXPECT_EQ(backend.PopupMenus().back().menu, &tools.Columns().Root);
  EXPECT_EQ(tools.Columns().Entries().size(), 2u);
}

}  // namespace
