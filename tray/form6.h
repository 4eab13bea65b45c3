#pragma once
// The hidden tray form: it owns the main notification-area icon, whose
// picture is the program's own icon, and the tray menu that a click on the
// icon (or the main window's "Extras") opens.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/menu.h"
#include "ui/tray_icon.h"

namespace tray {

class Form6 : public ui::Form {
 public:
  static constexpr int kQuickEntries = 4;
  static constexpr int kControlPanelEntries = 16;

  Form6();

  // The captions that carry amounts and action keys. `actionKeys` is empty
  // while the action keys are off; otherwise the letters of restore and
  // free-up, whose hints stand right-aligned after a tab.
  struct ActionLetters {
    std::string restore;
    std::string freeUp;
  };
  void ShowRestoreCaption(std::string_view restoreText, const std::optional<ActionLetters>& actionKeys);
  void ShowFreeUpCaption(std::string_view freeUpText, std::string_view amountMB,
                         const std::optional<ActionLetters>& actionKeys);
  void ShowQuickCaptions(const std::array<std::int64_t, kQuickEntries>& amountsMB, bool actionKeys);

  // One entry per shortcut, in the list's order, each bound to the key of
  // its shortcut; a single disabled "---" when there are none.
  struct ShortcutEntry {
    std::string caption;
    std::string key;
  };
  void ShowShortcutEntries(const std::vector<ShortcutEntry>& entries);
  // The shortcut entry with this key was chosen.
  std::function<void(const std::string& key)> OnShortcutChosen;

  ui::TrayIcon Picture521{"Picture521"};
  // The entries' pictures, by the numbers the entries name.
  ui::ImageList ilsMenu;

  // The popup; never in a menu bar.
  ui::MenuItem file_menu{*this, "file_menu", "File"};
  // The Windows extras.
  ui::MenuItem extras_menu{file_menu, "extras_menu", "&Extras"};
  ui::MenuItem windows_menu{extras_menu, "windows_menu", "Windows Tips"};
  ui::MenuItem extras1_menu[8]{{windows_menu, "extras1_menu", "Hide Desktop", 0},
                               {windows_menu, "extras1_menu", "Show Desktop", 1},
                               {windows_menu, "extras1_menu", "-", 2},
                               {windows_menu, "extras1_menu", "Hide Taskbar", 3},
                               {windows_menu, "extras1_menu", "Show Taskbar", 4},
                               {windows_menu, "extras1_menu", "-", 5},
                               {windows_menu, "extras1_menu", "Disable Start", 6},
                               {windows_menu, "extras1_menu", "Enable Start", 7}};
  ui::MenuItem system_cat_menu{extras_menu, "system_cat_menu", "Clean"};
  ui::MenuItem system_menu[7]{{system_cat_menu, "system_menu", "Clean MediaPlayer Recent List", 0},
                              {system_cat_menu, "system_menu", "Clean Typed URL's [Internet Explorer]", 1},
                              {system_cat_menu, "system_menu", "Clean Run Menu", 2},
                              {system_cat_menu, "system_menu", "Clean FindFiles History", 3},
                              {system_cat_menu, "system_menu", "Clear Documents Menu", 4},
                              {system_cat_menu, "system_menu", "-", 5},
                              {system_cat_menu, "system_menu", "Empty Recycle Bin", 6}};
  ui::MenuItem other_cat_menu{extras_menu, "other_cat_menu", "Other"};
  ui::MenuItem other_menu[2]{{other_cat_menu, "other_menu", "minimize all", 0},
                             {other_cat_menu, "other_menu", "Undo Minimize All", 1}};
  // The screen modes; their entries are made when the form loads.
  ui::MenuItem screen_menu{file_menu, "screen_menu", "Screen Resolution"};
  ui::MenuItem colors_16bit_menu{screen_menu, "colors_16bit_menu", "16-bit"};
  ui::MenuItem colors_32bit{screen_menu, "colors_32bit", "32-bit"};
  // The screen savers; the installed ones are listed when the form loads.
  ui::MenuItem screen_savers_menu{file_menu, "screen_savers_menu", " Screen Saver"};
  ui::MenuItem Run_Current_SSaver{screen_savers_menu, "Run_Current_SSaver", "Run ScreenSaver"};
  ui::MenuItem screen_savers_separator1{screen_savers_menu, "screen_savers_separator1", "-"};
  ui::MenuItem enable_screen_saver{screen_savers_menu, "enable_screen_saver", "Enable Screen Saver"};
  ui::MenuItem disable_screen_saver{screen_savers_menu, "disable_screen_saver", "Disable Screen Saver"};
  ui::MenuItem screen_savers_separator2{screen_savers_menu, "screen_savers_separator2", "-"};
  ui::MenuItem screensavers_menu{screen_savers_menu, "screensavers_menu", "Screen Savers"};
  // The control-panel applets; what each starts is the tray's control-panel table.
  ui::MenuItem ControlPanel_Menu{file_menu, "ControlPanel_Menu", "controlpanel"};
  ui::MenuItem control_panel_items[kControlPanelEntries]{
      {ControlPanel_Menu, "control_panel_items", "", 0},  {ControlPanel_Menu, "control_panel_items", "", 1},
      {ControlPanel_Menu, "control_panel_items", "", 2},  {ControlPanel_Menu, "control_panel_items", "", 3},
      {ControlPanel_Menu, "control_panel_items", "", 4},  {ControlPanel_Menu, "control_panel_items", "", 5},
      {ControlPanel_Menu, "control_panel_items", "", 6},  {ControlPanel_Menu, "control_panel_items", "", 7},
      {ControlPanel_Menu, "control_panel_items", "", 8},  {ControlPanel_Menu, "control_panel_items", "", 9},
      {ControlPanel_Menu, "control_panel_items", "", 10}, {ControlPanel_Menu, "control_panel_items", "", 11},
      {ControlPanel_Menu, "control_panel_items", "", 12}, {ControlPanel_Menu, "control_panel_items", "", 13},
      {ControlPanel_Menu, "control_panel_items", "", 14}, {ControlPanel_Menu, "control_panel_items", "", 15}};
  // The user's shortcuts: the first entry always, the others while there are
  // more shortcuts (see ShowShortcutEntries).
  ui::MenuItem shortcuts_menu{file_menu, "shortcuts_menu", "Shortcuts"};
  ui::MenuItem shortcut1_menu{shortcuts_menu, "shortcut1_menu", "---", 0};
  // Ending the session.
  ui::MenuItem close_windows_menu{file_menu, "close_windows_menu", "Τερματισμός Windows"};
  ui::MenuItem log_off_menu{close_windows_menu, "log_off_menu", "Log Off User"};
  ui::MenuItem hibernate_windows{close_windows_menu, "hibernate_windows", "Hibernate"};
  ui::MenuItem StandBy_Windows{close_windows_menu, "StandBy_Windows", "StandBy"};
  ui::MenuItem restart_menu{close_windows_menu, "restart_menu", "Restart Windows"};
  ui::MenuItem exit_windows_menu{close_windows_menu, "exit_windows_menu", "Exit Windows"};
  ui::MenuItem exit_windows_emergency_menu{close_windows_menu, "exit_windows_emergency_menu",
                                           "Exit Windows Emergency"};
  ui::MenuItem separator0{file_menu, "separator0", "-"};
  ui::MenuItem restore_menu{file_menu, "restore_menu", "Restore"};
  ui::MenuItem disable_menu{file_menu, "disable_menu", "Disable"};
  ui::MenuItem separator1{file_menu, "separator1", "-"};
  ui::MenuItem free_up_menu{file_menu, "free_up_menu", "Free up memory &Now"};
  ui::MenuItem separator2{file_menu, "separator2", "-"};
  ui::MenuItem Quick_Defrag_Menu{file_menu, "Quick_Defrag_Menu", "Quick Defrag"};
  ui::MenuItem Quick_Defrag_Values_Menu[kQuickEntries]{{Quick_Defrag_Menu, "Quick_Defrag_Values_Menu", "", 0},
                                                       {Quick_Defrag_Menu, "Quick_Defrag_Values_Menu", "", 1},
                                                       {Quick_Defrag_Menu, "Quick_Defrag_Values_Menu", "", 2},
                                                       {Quick_Defrag_Menu, "Quick_Defrag_Values_Menu", "", 3}};
  // Beside the quick runs, the trimming commands; each reports what it did.
  ui::MenuItem trim_separator{Quick_Defrag_Menu, "trim_separator", "-"};
  ui::MenuItem trim_sets_menu{Quick_Defrag_Menu, "trim_sets_menu", "Trim working sets"};
  ui::MenuItem purge_standby_menu{Quick_Defrag_Menu, "purge_standby_menu", "Purge standby list"};
  ui::MenuItem separator3{file_menu, "separator3", "-"};
  ui::MenuItem show_monitor_menu{file_menu, "show_monitor_menu", "Show Monitor"};
  ui::MenuItem separator6{file_menu, "separator6", "-"};
  ui::MenuItem lock_computer_menu{file_menu, "lock_computer_menu", "Lock Computer"};
  ui::MenuItem separator5{file_menu, "separator5", "-"};
  ui::MenuItem about_menu{file_menu, "about_menu", "About"};
  ui::MenuItem separator4{file_menu, "separator4", "-"};
  ui::MenuItem exit_menu{file_menu, "exit_menu", "&Exit"};
  ui::MenuItem cancel_menu{file_menu, "cancel_menu", "&Cancel"};

  // The list pages' search popup, in the order of the engine words
  // "google", "yahoo", "processlibrary", "altavista". Its tag names the list
  // the search takes its terms from; the opener sets it.
  static constexpr int kSearchEngines = 4;
  ui::MenuItem search_engines{*this, "search_engines", "SearchIE"};
  ui::MenuItem search_engine_entries[kSearchEngines]{{search_engines, "search_engine_entries", "Google", 0},
                                                     {search_engines, "search_engine_entries", "Yahoo", 1},
                                                     {search_engines, "search_engine_entries", "ProcessLibrary", 2},
                                                     {search_engines, "search_engine_entries", "Altavista", 3}};

  // The entries listed when the form loads: 32-bit and 16-bit modes, and the
  // installed screen savers. Made after (so gone before) their sub-menus.
  std::vector<std::unique_ptr<ui::MenuItem>> screen_res1;
  std::vector<std::unique_ptr<ui::MenuItem>> screen_res2;
  std::vector<std::unique_ptr<ui::MenuItem>> install_screen_savers;
  // The shortcut entries after the first.
  std::vector<std::unique_ptr<ui::MenuItem>> more_shortcuts;

 private:
  // Gives the popup's entries their pictures from ilsMenu.
  void SetItemPictures();
  void BindShortcutEntry(ui::MenuItem& entry, std::string key);
};

}  // namespace tray
