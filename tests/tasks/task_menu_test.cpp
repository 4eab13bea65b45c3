// The list menu shows the entries that fit each section, once their actions exist.
#include "tasks/task_menu.h"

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

TEST(TaskManagerMenuTest, EachSectionShowsItsEntriesWhenEveryActionExists) {
  ui::headless::HeadlessBackend backend;
  MenuForm form;
  std::function<void(ui::MenuItem&)> giveActions = [&](ui::MenuItem& item) {
    if (item.Items().empty()) item.OnClick = [] {};
    for (ui::MenuItem* child : item.Items()) giveActions(*child);
  };
  giveActions(form.HiddenMenuTaskManager);

  const std::set<std::string> always = {"separator_before_export", "export_list_menu",
                                        "separator_before_search", "googleit_menu", "file_properties_menu"};
  const struct {
    ListSection section;
    std::set<std::string> shown;
  } cases[] = {
      {ListSection::Processes, {"end_process_menu", "show_modules_menu", "set_priority_menu", "separator_after_services"}},
      {ListSection::Connections, {"end_process_menu", "show_modules_menu", "set_priority_menu", "separator_after_services"}},
      {ListSection::Startup, {"edit_item_menu", "remove_item_menu", "separator_after_services"}},
      {ListSection::Services,
       {"start_service_menu", "stop_service_menu", "pause_service_menu", "restart_service_menu",
        "remove_service_menu", "separator_after_services", "startup_mode_menu", "separator_before_properties"}},
      {ListSection::AddOns, {"show_in_registry_menu", "separator_after_services"}},
      {ListSection::Drivers, {"show_in_registry_menu", "separator_after_services"}},
      // Nothing above the first separator: it does not show.
      {ListSection::Other, {}},
  };
  for (const auto& c : cases) {
    form.menu.ShowEntriesFor(c.section);
    for (const ui::MenuItem* item : form.HiddenMenuTaskManager.Items()) {
      const bool expected = c.shown.contains(item->Name()) || always.contains(item->Name());
      EXPECT_EQ(item->Visible(), expected) << static_cast<int>(c.section) << " " << item->Name();
    }
  }
}

}  // namespace
}  // namespace tasks
