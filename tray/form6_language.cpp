#include "tray/form6_language.h"

#include <utility>

namespace tray {

void AddTrayFormRows(i18n::TableBuilder& t) {
  using S = i18n::LanguageStep;
  using P = i18n::TargetProperty;
  t.Form("Form6");
  t.Menu("trim_sets", "trim_sets_menu");
  t.Menu("trim_purge", "purge_standby_menu");

  t.Step(S::TrayMenu);
  t.Menu("33", "restore_menu");
  t.Menu("34", "disable_menu");  // the "50" wording while disabled is the toggle's
  t.Menu("35", "free_up_menu");
  t.Menu("50_12", "Quick_Defrag_Menu");
  t.Menu("36", "extras_menu");
  t.Menu("50_17", "windows_menu");
  for (auto [key, index] : {std::pair{"37", 0}, {"38", 1}, {"39", 3}, {"40", 4}, {"41", 6}, {"42", 7}})
    t.Menu(key, "extras1_menu", index);
  t.Menu("50_18", "system_cat_menu");
  for (auto [key, index] : {std::pair{"50_13", 0}, {"50_14", 1}, {"50_15", 2}, {"50_16", 3}, {"50_9", 4}, {"44", 6}})
    t.Menu(key, "system_menu", index);
  t.Menu("50_19", "other_cat_menu");
  t.Menu("50_10", "other_menu", 0);
  t.Menu("45", "other_menu", 1);
  for (auto [key, item] : {std::pair{"50_1", "screen_menu"}, {"50_2", "screen_savers_menu"},
                           {"50_3", "Run_Current_SSaver"}, {"50_4", "enable_screen_saver"},
                           {"50_5", "disable_screen_saver"}, {"50_6", "screensavers_menu"},
                           {"51", "ControlPanel_Menu"}})
    t.Menu(key, item);
  t.Numbered("51_", 1, 16, "control_panel_items", 0, P::MenuCaption);
  for (auto [key, item] : {std::pair{"50_11", "close_windows_menu"}, {"50_7", "log_off_menu"},
                           {"52_0", "hibernate_windows"}, {"52_1", "StandBy_Windows"}, {"46", "restart_menu"},
                           {"47", "exit_windows_menu"}, {"50_8", "exit_windows_emergency_menu"},
                           {"51_0", "show_monitor_menu"}, {"48", "about_menu"}, {"49", "exit_menu"},
                           {"cancel", "cancel_menu"}})
    t.Menu(key, item);

  t.Step(S::MainWindow);
  t.Menu("6_1", "shortcuts_menu");

  t.Step(S::ListsAndButtons);
  t.Menu("404", "lock_computer_menu");

  t.Step(S::TrayTips);
  t.Add("100", "Picture521", i18n::kNoIndex, P::TrayTip).value = i18n::TargetValue::OptimizationCount;
}

}  // namespace tray
