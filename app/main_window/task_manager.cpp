// The task manager page in the main window: its refresh timer, the rebuild
// key and the list context menu's actions.
#include "app/main_window/form5.h"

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
    if (Frame1[2].Visible()) TaskManager.Command1_Click();
  };
  for (int index = 0; index < 4; ++index)
    TaskMenu.PriorityEntry(index)->OnClick = [this, index] { TaskManager.SetPriority(index); };
}

void Form5::ShowMenuEntriesFor(int section) { TaskMenu.ShowEntriesFor(ListSectionOf(section)); }

}  // namespace app
