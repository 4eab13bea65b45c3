#include "tasks/task_menu.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tasks {
namespace {

using S = ListSection;

// Which section shows which of the first entries and the two sub-menus;
// the entries from the separator after "Remove Service" on (but the one
// before "File Properties") show in every section.
struct SectionEntries {
  ListSection section;
  std::initializer_list<ui::MenuItem TaskManagerMenu::*> entries;
};

const SectionEntries kSectionEntries[] = {
    {S::Processes,
     {&TaskManagerMenu::end_process_menu, &TaskManagerMenu::show_modules_menu, &TaskManagerMenu::set_priority_menu}},
    {S::Connections,
     {&TaskManagerMenu::end_process_menu, &TaskManagerMenu::show_modules_menu, &TaskManagerMenu::set_priority_menu}},
    {S::Startup, {&TaskManagerMenu::edit_item_menu, &TaskManagerMenu::remove_item_menu}},
    {S::Services,
     {&TaskManagerMenu::start_service_menu, &TaskManagerMenu::stop_service_menu,
      &TaskManagerMenu::pause_service_menu, &TaskManagerMenu::restart_service_menu,
      &TaskManagerMenu::remove_service_menu, &TaskManagerMenu::startup_mode_menu,
      &TaskManagerMenu::separator_before_properties}},
    {S::AddOns, {&TaskManagerMenu::show_in_registry_menu}},
    {S::Drivers, {&TaskManagerMenu::show_in_registry_menu}},
};

// The entries a section decides on; the others always show.
constexpr ui::MenuItem TaskManagerMenu::*kSectionDependent[] = {
    &TaskManagerMenu::end_process_menu,     &TaskManagerMenu::show_modules_menu,
    &TaskManagerMenu::show_in_registry_menu, &TaskManagerMenu::edit_item_menu,
    &TaskManagerMenu::remove_item_menu,     &TaskManagerMenu::start_service_menu,
    &TaskManagerMenu::stop_service_menu,    &TaskManagerMenu::pause_service_menu,
    &TaskManagerMenu::restart_service_menu, &TaskManagerMenu::remove_service_menu,
    &TaskManagerMenu::set_priority_menu,    &TaskManagerMenu::startup_mode_menu,
    &TaskManagerMenu::separator_before_properties,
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
  // What the section wants, before asking whether the actions exist.
  std::vector<const ui::MenuItem*> wanted;
  for (const SectionEntries& row : kSectionEntries)
    if (row.section == section)
      for (auto entry : row.entries) wanted.push_back(&(this->*entry));
  auto sectionWants = [&](const ui::MenuItem& item) {
    const bool dependent = std::any_of(std::begin(kSectionDependent), std::end(kSectionDependent),
                                       [&](auto entry) { return &(this->*entry) == &item; });
    return !dependent || std::find(wanted.begin(), wanted.end(), &item) != wanted.end();
  };

  // Entries first; then a separator shows where its section wants it and
  // it stands between shown entries, never twice in a row.
  const std::vector<ui::MenuItem*>& items = root_.Items();
  for (ui::MenuItem* item : items)
    if (!IsSeparator(*item)) item->SetVisible(sectionWants(*item) && HasAction(*item));
  bool entryBefore = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!IsSeparator(*items[i])) {
      entryBefore |= items[i]->Visible();
      continue;
    }
    const bool entryAfter = std::any_of(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end(),
                                        [](const ui::MenuItem* item) { return !IsSeparator(*item) && item->Visible(); });
    const bool shows = sectionWants(*items[i]) && entryBefore && entryAfter;
    items[i]->SetVisible(shows);
    if (shows) entryBefore = false;
  }
}

}  // namespace tasks
