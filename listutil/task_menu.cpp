#include "listutil/task_menu.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tasks {
namespace {

using S = ListSection;
using M = TaskManagerMenu;

// Which list shows which entries: those that act on its rows. The separators
// but the one before "File Properties" are not listed; they show wherever
// they stand between shown entries.
struct SectionEntries {
  ListSection section;
  std::initializer_list<ui::MenuItem TaskManagerMenu::*> entries;
};

const SectionEntries kSectionEntries[] = {
    {S::Processes,
     {&M::end_process_menu, &M::end_tree_menu, &M::show_modules_menu, &M::set_priority_menu, &M::file_properties_menu, &M::copy_menu,
      &M::export_list_menu, &M::googleit_menu}},
    // A connection is not a process: what acts on its owner says so, and the
    // priority, which would change the process page's selection, is not offered.
    {S::Connections,
     {&M::end_owner_menu, &M::owner_modules_menu, &M::file_properties_menu, &M::copy_menu, &M::export_list_menu,
      &M::googleit_menu}},
    {S::Startup,
     {&M::edit_item_menu, &M::remove_item_menu, &M::hide_windows_menu, &M::file_properties_menu, &M::copy_menu,
      &M::export_list_menu, &M::googleit_menu}},
    {S::Services,
     {&M::start_service_menu, &M::stop_service_menu, &M::pause_service_menu, &M::restart_service_menu,
      &M::remove_service_menu, &M::startup_mode_menu, &M::hide_windows_menu, &M::separator_before_properties,
      &M::file_properties_menu, &M::copy_menu, &M::export_list_menu, &M::googleit_menu}},
    {S::AddOns,
     {&M::show_in_registry_menu, &M::file_properties_menu, &M::copy_menu, &M::export_list_menu, &M::googleit_menu}},
    {S::Drivers,
     {&M::show_in_registry_menu, &M::file_properties_menu, &M::copy_menu, &M::export_list_menu, &M::googleit_menu}},
    {S::Modules,
     {&M::open_containing_folder_menu, &M::file_properties_menu, &M::copy_menu, &M::export_list_menu,
      &M::googleit_menu}},
    // A key has no file.
    {S::RegistryKeys, {&M::show_in_registry_menu, &M::copy_menu, &M::export_list_menu, &M::googleit_menu}},
    // Folders are not searched for or exported.
    {S::SpecialFolders, {&M::open_folder_menu, &M::copy_menu}},
};

bool IsSeparator(const ui::MenuItem& item) { return item.Caption() == "-"; }

}  // namespace

TaskManagerMenu::TaskManagerMenu(ui::MenuItem& root) : root_(root) {}

ui::MenuItem* TaskManagerMenu::PriorityEntry(int index) {
  ui::MenuItem* entries[] = {&item_priotity_menu0, &item_priotity_menu1, &item_priotity_menu2, &item_priotity_menu3};
  return index >= 0 && index < 4 ? entries[index] : nullptr;
}

bool TaskManagerMenu::HasAction(const ui::MenuItem& item) {
  if (item.OnClick) return true;
  const auto& children = item.Items();
  return std::any_of(children.begin(), children.end(), [](const ui::MenuItem* child) { return HasAction(*child); });
}

void TaskManagerMenu::ShowEntriesFor(ListSection section) {
  std::vector<const ui::MenuItem*> wanted;
  for (const SectionEntries& row : kSectionEntries)
    if (row.section == section)
      for (auto entry : row.entries) wanted.push_back(&(this->*entry));
  auto sectionWants = [&](const ui::MenuItem& item) {
    return std::find(wanted.begin(), wanted.end(), &item) != wanted.end();
  };

  // Entries first; then a separator shows where it stands between shown
  // entries, never twice in a row, and the one before "File Properties"
  // only where its list wants it.
  const std::vector<ui::MenuItem*>& items = root_.Items();
  for (ui::MenuItem* item : items) {
    if (IsSeparator(*item)) continue;
    item->SetVisible(sectionWants(*item) && HasAction(*item));
    item->SetEnabled(true);
  }
  bool entryBefore = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!IsSeparator(*items[i])) {
      entryBefore |= items[i]->Visible();
      continue;
    }
    const bool entryAfter = std::any_of(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end(),
                                        [](const ui::MenuItem* item) { return !IsSeparator(*item) && item->Visible(); });
    const bool wantedHere = items[i] != &separator_before_properties || sectionWants(*items[i]);
    const bool shows = wantedHere && entryBefore && entryAfter;
    items[i]->SetVisible(shows);
    if (shows) entryBefore = false;
  }
}

void TaskManagerMenu::EnableOwnerEntries(bool enabled) {
  for (ui::MenuItem* entry : {&end_owner_menu, &owner_modules_menu}) entry->SetEnabled(enabled);
}

}  // namespace tasks
