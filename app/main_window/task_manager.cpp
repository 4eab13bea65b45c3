// The task manager and connections pages in the main window: their refresh
// timer, the rebuild key, and the list context menu's actions and where it
// opens.
#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {
namespace {

// The service entries act as the page's buttons do for the selected service
// now, and the start mode it has is ticked.
void FollowServiceState(tasks::TaskManagerMenu& menu, const services::ServicesPage& page) {
  using services::ServiceButton;
  const services::ServiceButtonState state = page.MenuState();
  const bool selected = !page.ListView4.SelectedKey().empty() && !page.Acting();
  const std::pair<ui::MenuItem*, bool> enabled[] = {
      {&menu.start_service_menu, state.start}, {&menu.stop_service_menu, state.stop},
      {&menu.pause_service_menu, state.pause}, {&menu.restart_service_menu, state.restart},
      {&menu.remove_service_menu, selected},   {&menu.startup_mode_menu, selected}};
  for (auto [entry, on] : enabled) entry->SetEnabled(on);
  const std::pair<ui::MenuItem*, ServiceButton> modes[] = {{&menu.automatic_menu, ServiceButton::Automatic},
                                                           {&menu.manual_menu, ServiceButton::Manual},
                                                           {&menu.disabled_menu, ServiceButton::Disabled}};
  for (auto [entry, mode] : modes) entry->SetChecked(page.TickedStartMode() == static_cast<int>(mode));
}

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

// The startup page's views are lists of their own.
tasks::ListSection ListSectionOf(startup::StartupView view) {
  switch (view) {
    case startup::StartupView::AddOns:
      return tasks::ListSection::AddOns;
    case startup::StartupView::Drivers:
      return tasks::ListSection::Drivers;
    case startup::StartupView::Programs:
      break;
  }
  return tasks::ListSection::Startup;
}

}  // namespace

void Form5::WireTaskManager() {
  // The task manager's timer refreshes the list of the page shown.
  Timer4.OnTimer = [this] { Timer4_Timer(); };
  TaskManager.OnRebuildSection = [this] { ShowSection(static_cast<int>(Section::TaskManager)); };
  TaskMenu.end_process_menu.OnClick = [this] { TaskManager.Command1_Click(); };
  TaskMenu.show_modules_menu.OnClick = [this] { TaskManager.ShowModules(); };
  TaskMenu.end_owner_menu.OnClick = [this] { Connections.Command3_Click(); };
  TaskMenu.owner_modules_menu.OnClick = [this] { Connections.Command4_Click(); };
  Connections.OnRebuildSection = [this] { ShowSection(static_cast<int>(Section::Connections)); };
  for (int index = 0; index < 4; ++index)
    TaskMenu.PriorityEntry(index)->OnClick = [this, index] { TaskManager.SetPriority(index); };

  // The startup lists' entries.
  TaskMenu.edit_item_menu.OnClick = [this] { Startup.EditStartupEntry(); };
  TaskMenu.remove_item_menu.OnClick = [this] { Startup.RemoveTickedEntries(); };
  TaskMenu.hide_windows_menu.OnClick = [this] {
    Startup.SetHideWindowsEntries(!Startup.HidingWindowsEntries());
    TaskMenu.hide_windows_menu.SetChecked(Startup.HidingWindowsEntries());
  };
  TaskMenu.show_in_registry_menu.OnClick = [this] { ShowInRegistry(); };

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

  // A right click on these lists opens the menu with the entries for their
  // rows; the service entries act as the page's buttons do for the service now.
  Services.ListView4.OnMouseUp = [this](ui::MouseButton button, int, int, int) {
    if (button == ui::MouseButton::Right) OpenListMenu(tasks::ListSection::Services);
  };
  Startup.ListView5.OnMouseUp = [this](ui::MouseButton button, int, int, int) {
    if (button == ui::MouseButton::Right) OpenListMenu(ListSectionOf(Startup.View()));
  };
  SpecialFolders.ListView2.OnMouseUp = [this](ui::MouseButton button, int, int, int) {
    if (button == ui::MouseButton::Right) OpenListMenu(tasks::ListSection::SpecialFolders);
  };
}

void Form5::Timer4_Timer() {
  if (PageOf(shownPage_) == &Connections)
    Connections.Timer4_Timer();
  else
    TaskManager.Timer4_Timer();
}

void Form5::OpenListMenu(tasks::ListSection list) {
  TaskMenu.ShowEntriesFor(list);
  if (list == tasks::ListSection::Services) FollowServiceState(TaskMenu, Services);
  ui::CurrentBackend().PopupMenu(*this, TaskMenu.Root(), nullptr);
}

void Form5::ShowMenuEntriesFor(int section) { TaskMenu.ShowEntriesFor(ListSectionOf(section)); }

}  // namespace app
