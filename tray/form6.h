#pragma once
// The hidden tray form: it owns the main notification-area icon, whose
// picture is the program's own icon, and the tray menu that a click on the
// icon (or the main window's "Extras") opens. The menu's entries for the
// Windows extras, control-panel items, shortcuts, monitor and screen lock
// join it with those features.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/form.h"
#include "ui/menu.h"
#include "ui/tray_icon.h"

namespace tray {

class Form6 : public ui::Form {
 public:
  static constexpr int kQuickEntries = 4;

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

  ui::TrayIcon Picture521{"Picture521"};

  // The popup; never in a menu bar.
  ui::MenuItem file_menu{*this, "file_menu", "File"};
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
  ui::MenuItem separator3{file_menu, "separator3", "-"};
  ui::MenuItem lock_computer_menu{file_menu, "lock_computer_menu", "Lock Computer"};
  ui::MenuItem separator5{file_menu, "separator5", "-"};
  ui::MenuItem about_menu{file_menu, "about_menu", "About"};
  ui::MenuItem separator4{file_menu, "separator4", "-"};
  ui::MenuItem exit_menu{file_menu, "exit_menu", "&Exit"};
  ui::MenuItem cancel_menu{file_menu, "cancel_menu", "&Cancel"};
};

}  // namespace tray
