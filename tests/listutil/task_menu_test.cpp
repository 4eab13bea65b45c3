// The list menu shows the entries that act on each list's rows, once their actions exist.
#include "listutil/task_menu.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace tasks {
namespace {

class MenuForm : public ui::Form {
 public:
  MenuForm() : ui::Form("Form5") {}
  ui::MenuItem HiddenMenuTaskManager{*this, "HiddenMenuTaskManager", "TaskManager"};
  TaskManagerMenu menu{HiddenMenuTaskManager};
};

void GiveEveryEntryAnAction(ui::MenuItem& item) {
  if (item.Items().empty()) item.OnClick = [] {};
  for (ui::MenuItem* child : item.Items()) GiveEveryEntryAnAction(*child);
}

TEST(TaskManagerMenuTest, EachListShowsTheEntriesThatActOnItsRows) {
  ui::headless::HeadlessBackend backend;
  MenuForm form;
  GiveEveryEntryAnAction(form.HiddenMenuTaskManager);

  // What every list of rows with a file offers, separators included.
  const std::set<std::string> fileTools = {"file_properties_menu", "separator_before_export", "copy_menu",
                                           "export_list_menu", "separator_before_search", "googleit_menu"};
  const struct {
    ListSection section;
    std::set<std::string> shown;
    bool withFileTools;
  } cases[] = {
      {ListSection::Processes,
       {"end_process_menu", "end_tree_menu", "show_modules_menu", "separator_after_services", "set_priority_menu"},
       true},
      // What acts on a connection's owner says so; no priority here.
      {ListSection::Connections, {"end_owner_menu", "owner_modules_menu", "separator_after_services"}, true},
      {ListSection::Startup,
       {"edit_item_menu", "remove_item_menu", "separator_after_services", "hide_windows_menu"},
       true},
      {ListSection::Services,
       {"start_service_menu", "stop_service_menu", "pause_service_menu", "restart_service_menu",
        "remove_service_menu", "separator_after_services", "startup_mode_menu", "hide_windows_menu",
        "separator_before_properties"},
       true},
      {ListSection::AddOns, {"show_in_registry_menu", "separator_after_services"}, true},
      {ListSection::Drivers, {"show_in_registry_menu", "separator_after_services"}, true},
      {ListSection::Modules, {"open_containing_folder_menu"}, true},
      // A key has no file to show.
      {ListSection::RegistryKeys,
       {"show_in_registry_menu", "separator_after_services", "copy_menu", "export_list_menu",
        "separator_before_search", "googleit_menu"},
       false},
      {ListSection::SpecialFolders, {"open_folder_menu", "separator_before_export", "copy_menu"}, false},
      {ListSection::Other, {}, false},
  };
  for (const auto& c : cases) {
    form.menu.ShowEntriesFor(c.section);
    for (const ui::MenuItem* item : form.HiddenMenuTaskManager.Items()) {
      const bool expected = c.shown.contains(item->Name()) || (c.withFileTools && fileTools.contains(item->Name()));
      EXPECT_EQ(item->Visible(), expected) << static_cast<int>(c.section) << " " << item->Name();
    }
  }
}

TEST(TaskManagerMenuTest, AnEntryWithoutItsActionStaysHiddenAndTakesItsSeparatorAlong) {
  ui::headless::HeadlessBackend backend;
  MenuForm form;
  GiveEveryEntryAnAction(form.HiddenMenuTaskManager);
  form.menu.open_folder_menu.OnClick = nullptr;
  form.menu.ShowEntriesFor(ListSection::SpecialFolders);
  EXPECT_FALSE(form.menu.open_folder_menu.Visible());
  EXPECT_TRUE(form.menu.copy_menu.Visible());
  EXPECT_FALSE(form.menu.separator_before_export.Visible()) << "nothing above it to separate";
}

TEST(TaskManagerMenuTest, TheOwnerEntriesAreEnabledAgainForTheNextList) {
  ui::headless::HeadlessBackend backend;
  MenuForm form;
  GiveEveryEntryAnAction(form.HiddenMenuTaskManager);
  form.menu.ShowEntriesFor(ListSection::Connections);
  form.menu.EnableOwnerEntries(false);
  EXPECT_FALSE(form.menu.end_owner_menu.Enabled());
  EXPECT_FALSE(form.menu.owner_modules_menu.Enabled());
  EXPECT_TRUE(form.menu.copy_menu.Enabled());
  form.menu.ShowEntriesFor(ListSection::Connections);
  EXPECT_TRUE(form.menu.end_owner_menu.Enabled());
  EXPECT_TRUE(form.menu.owner_modules_menu.Enabled());
}

}  // namespace
}  // namespace tasks
