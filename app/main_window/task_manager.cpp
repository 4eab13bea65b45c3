// The task manager page in the main window: its refresh timer, the rebuild
// key and the list context menu's actions.
#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {
namespace {

tasks::ListSection ListSectionOf(int section) {
  switch (static_cast<Section>(section)) {
    case Section::TaskManager:
      return tasks::ListSection::Processes;
    case Section::Connections:
      return tasks::ListSection::Connections;
    case Section::Startup:
      return tasks::ListSection::Startup;
    case Section::Services:
      return tasks::ListSection::Services;
    case Section::AddOns:
      return tasks::ListSection::AddOns;
    case Section::Drivers:
      return tasks::ListSection::Drivers;
    default:
      return tasks::ListSection::Other;
  }
}

}  // namespace

void Form5::WireTaskManager() {
  Timer4.OnTimer = [this] { TaskManager.Timer4_Timer(); };
  TaskManager.OnRebuildSection = [this] { ShowSection(static_cast<int>(Section::TaskManager)); };
  TaskMenu.end_process_menu.OnClick = [this] {
    if (Frame1[2].Visible())
      TaskManager.Command1_Click();
    else
      Connections.Command3_Click();
  };
  TaskMenu.show_modules_menu.OnClick = [this] {
    if (Frame1[2].Visible())
      TaskManager.ShowModules();
    else
      Connections.Command4_Click();
  };
  Connections.OnRebuildSection = [this] { ShowSection(static_cast<int>(Section::Connections)); };
  for (int index = 0; index < 4; ++index)
    TaskMenu.PriorityEntry(index)->OnClick = [this, index] { TaskManager.SetPriority(index); };

  // The startup lists' entries.
  TaskMenu.edit_item_menu.OnClick = [this] { Startup.EditStartupEntry(); };
  TaskMenu.remove_item_menu.OnClick = [this] { Startup.RemoveTickedEntries(); };
  TaskMenu.show_in_registry_menu.OnClick = [this] { Startup.ShowInRegistry(); };

  // The services' entries do what the page's buttons do.
  using services::ServiceButton;
  const std::pair<ui::MenuItem*, ServiceButton> serviceEntries[] = {
      {&TaskMenu.start_service_menu, ServiceButton::Start},  {&TaskMenu.stop_service_menu, ServiceButton::Stop},
      {&TaskMenu.pause_service_menu, ServiceButton::PauseOrResume},
      {&TaskMenu.remove_service_menu, ServiceButton::Delete}, {&TaskMenu.automatic_menu, ServiceButton::Automatic},
      {&TaskMenu.manual_menu, ServiceButton::Manual},         {&TaskMenu.disabled_menu, ServiceButton::Disabled}};
  for (auto [entry, button] : serviceEntries)
    entry->OnClick = [this, button] { Services.ServicesBtn_Click(static_cast<int>(button)); };
  TaskMenu.restart_service_menu.OnClick = [this] { Services.ServiceRestartBtn_Click(); };

  Services.ListView4.SetSmallIcons(&IconCache.Images());

  // A right click on these lists opens the menu with the section's entries;
  // the service entries act as the page's buttons do for the service now.
  for (ui::ListView* list : {&Services.ListView4, &Startup.ListView5})
    list->OnMouseUp = [this, list](ui::MouseButton button, int, int, int) {
      if (button != ui::MouseButton::Right) return;
      if (list == &Services.ListView4) {
        const services::ServiceButtonState state = Services.MenuState();
        const bool selected = !Services.ListView4.SelectedKey().empty();
        const std::pair<ui::MenuItem*, bool> enabled[] = {
            {&TaskMenu.start_service_menu, state.start},     {&TaskMenu.stop_service_menu, state.stop},
            {&TaskMenu.pause_service_menu, state.pause},     {&TaskMenu.restart_service_menu, state.restart},
            {&TaskMenu.remove_service_menu, selected},       {&TaskMenu.startup_mode_menu, selected}};
        for (auto [entry, on] : enabled) entry->SetEnabled(on);
        const int ticked = Services.TickedStartMode();
        TaskMenu.automatic_menu.SetChecked(ticked == static_cast<int>(ServiceButton::Automatic));
        TaskMenu.manual_menu.SetChecked(ticked == static_cast<int>(ServiceButton::Manual));
        TaskMenu.disabled_menu.SetChecked(ticked == static_cast<int>(ServiceButton::Disabled));
      }
      ui::CurrentBackend().PopupMenu(*this, TaskMenu.Root(), nullptr);
    };
}

void Form5::ShowMenuEntriesFor(int section) { TaskMenu.ShowEntriesFor(ListSectionOf(section)); }

}  // namespace app
