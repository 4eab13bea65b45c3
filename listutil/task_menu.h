#pragma once
// The list context menu that every list shares (never in the menu bar): the
// entries of every list, of which a list shows those that act on its rows.
// An entry whose action is not there yet (no click handler) stays hidden,
// and a separator shows only between shown entries.
#include <vector>

#include "ui/menu.h"

namespace tasks {

// The lists the menu serves: the list sections, and the module, registry key
// and special folder lists.
enum class ListSection {
  Processes,
  Connections,
  Startup,
  Services,
  AddOns,
  Drivers,
  Modules,
  RegistryKeys,
  SpecialFolders,
  Other
};

class TaskManagerMenu {
 public:
  // Adds the entries under `root`, the menu bar entry that holds them.
  explicit TaskManagerMenu(ui::MenuItem& root);

  // Shows the entries that fit the section, every one of them enabled.
  void ShowEntriesFor(ListSection section);
  // The entries that act on a connection's owning process, for a row that
  // has one (a row of the idle pseudo-process has none).
  void EnableOwnerEntries(bool enabled);

  ui::MenuItem& Root() { return root_; }

  ui::MenuItem& root_;
  ui::MenuItem end_process_menu{root_, "end_process_menu", "End Process"};
  // The process and every process it started, the youngest first.
  ui::MenuItem end_tree_menu{root_, "end_tree_menu", "End Process Tree"};
  ui::MenuItem show_modules_menu{root_, "show_modules_menu", "Show Modules"};
  // The same actions on a connection, whose row is not the process itself.
  ui::MenuItem end_owner_menu{root_, "end_owner_menu", "End Owning Process"};
  ui::MenuItem owner_modules_menu{root_, "owner_modules_menu", "Show Modules of Owning Process"};
  ui::MenuItem show_in_registry_menu{root_, "show_in_registry_menu", "Show in Registry"};
  ui::MenuItem edit_item_menu{root_, "edit_item_menu", "Edit Item"};
  ui::MenuItem remove_item_menu{root_, "remove_item_menu", "Remove Item"};
  ui::MenuItem start_service_menu{root_, "start_service_menu", "Start Service"};
  ui::MenuItem stop_service_menu{root_, "stop_service_menu", "Stop Service"};
  ui::MenuItem pause_service_menu{root_, "pause_service_menu", "Pause Service"};
  ui::MenuItem restart_service_menu{root_, "restart_service_menu", "Restart Service"};
  ui::MenuItem remove_service_menu{root_, "remove_service_menu", "Remove Service"};
  ui::MenuItem separator_after_services{root_, "separator_after_services", "-"};
  ui::MenuItem set_priority_menu{root_, "set_priority_menu", "Set Priority"};
  ui::MenuItem item_priotity_menu0{set_priority_menu, "item_priotity_menu", "Idle", 0};
  ui::MenuItem item_priotity_menu1{set_priority_menu, "item_priotity_menu", "Normal", 1};
  ui::MenuItem item_priotity_menu2{set_priority_menu, "item_priotity_menu", "High", 2};
  ui::MenuItem item_priotity_menu3{set_priority_menu, "item_priotity_menu", "RealTime", 3};
  ui::MenuItem startup_mode_menu{root_, "startup_mode_menu", "Set StartUpMode"};
  ui::MenuItem automatic_menu{startup_mode_menu, "automatic_menu", "Automatic"};
  ui::MenuItem manual_menu{startup_mode_menu, "manual_menu", "Manual"};
  ui::MenuItem disabled_menu{startup_mode_menu, "disabled_menu", "Disabled"};
  // Hides the rows that the operating system's own publisher signed.
  ui::MenuItem hide_windows_menu{root_, "hide_windows_menu", "Hide Windows entries"};
  ui::MenuItem separator_before_properties{root_, "separator_before_properties", "-"};
  // A special folder itself, a module's folder.
  ui::MenuItem open_folder_menu{root_, "open_folder_menu", "Open Folder"};
  ui::MenuItem open_containing_folder_menu{root_, "open_containing_folder_menu", "Open Containing Folder"};
  ui::MenuItem file_properties_menu{root_, "file_properties_menu", "File Properties"};
  ui::MenuItem separator_before_export{root_, "separator_before_export", "-"};
  ui::MenuItem copy_menu{root_, "copy_menu", "Copy"};
  ui::MenuItem export_list_menu{root_, "export_list_menu", "Export List"};
  ui::MenuItem separator_before_search{root_, "separator_before_search", "-"};
  ui::MenuItem googleit_menu{root_, "googleit_menu", "Search Internet"};
  ui::MenuItem google_menu{googleit_menu, "google_menu", "Google"};
  ui::MenuItem yahoo_menu{googleit_menu, "yahoo_menu", "Yahoo"};
  ui::MenuItem processlibrary_menu{googleit_menu, "processlibrary_menu", "ProcessLibrary"};
  ui::MenuItem altavista_menu{googleit_menu, "altavista_menu", "AltaVista"};

  // The priority entries by their index.
  ui::MenuItem* PriorityEntry(int index);

 private:
  // An entry has an action: its own handler, or one in its sub-menu.
  static bool HasAction(const ui::MenuItem& item);
};

}  // namespace tasks
