#include "app/main_window/shell_language.h"

#include <tuple>
#include <utility>

namespace app {
namespace {

using S = i18n::LanguageStep;
using P = i18n::TargetProperty;

void AddMainWindowRows(i18n::TableBuilder& t) {
  t.Form(kMainFormName);
  for (auto [key, item] : {std::pair{"68", "file_menu"}, {"69", "hide_menu"}, {"72", "exit_menu"},
                           {"70", "help_menu"}, {"74", "help_file_menu"}, {"73", "translate_kalvoro_menu"},
                           {"122", "Find_update_menu"}, {"121", "home_page_menu"}, {"71", "about_menu"}})
    t.Menu(key, item);
  for (auto [key, index, value] :
       {std::tuple{"67_", 1, i18n::TargetValue::LastShutdown}, {"67_1", 2, i18n::TargetValue::UserName}}) {
    i18n::LanguageTarget& panel = t.Caption(key, "StatusLbl", index);
    panel.prefix = " ";
    panel.suffix = " ";
    panel.value = value;
  }
  // Shown by the window at its own moments: the about box's translator, the
  // uptime, the optimizer's messages and the screen lock's hand-over.
  t.Kept({"TranslatedBy", "50", "67", "98", "0", "405", "406", "407", "408"});
  t.Kept({"trim_done", "trim_purged", "trim_noright", "trim_refused", "trim_free", "trim_faults", "trim_nocount",
          "trim_busy"});

  t.Step(S::MainWindow);
  for (auto [key, index] : {std::pair{"1", 0}, {"2", 1}, {"3", 2}, {"6_", 3}, {"6_3", 4}, {"5", 5}, {"6", 6},
                            {"6_2", 7}, {"6_1", 8}, {"6_4", 10}, {"6_5", 11}})
    t.Caption(key, "ButtonsLbl", index);
  t.Menu("36", "extras_menu");

  t.Step(S::ListsAndButtons);
  t.Caption("430", "ButtonsLbl", 9);

  t.Step(S::TrayTips);
  t.Add("7", "myoP", i18n::kNoIndex, P::TrayTip).dropLast = 2;
  t.Add("9", "myoP2", i18n::kNoIndex, P::TrayTip).dropLast = 2;
}

// The tools every list page has: its buttons, the list menu's shared entries,
// the filter's count and the publisher column's verdicts.
void AddListToolRows(i18n::TableBuilder& t) {
  t.Form(kMainFormName);
  t.Tip("fileprop", "FilePropertiesBtn", i18n::kEveryMember);
  t.Tip("listexp", "ExportBtn", i18n::kEveryMember);
  t.Kept({"pub_notverified", "pub_unsigned"});
  t.Menu("pub_hidewindows", "hide_windows_menu");
  t.Kept({"list_shown", "list_filtered"});

  t.Step(S::HiddenMenu);
  t.Menu("fileprop", "file_properties_menu");
  t.Menu("listexp", "export_list_menu");
}

void AddTrayFormRows(i18n::TableBuilder& t) {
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

// The windows that take their texts when they open: the task bar's way back,
// the lock password's dialog and the monitor window.
void AddDialogRows(i18n::TableBuilder& t) {
  t.Form("Form4");
  t.Caption("40", "Check1");

  t.Form("Form3");
  t.Caption("400", "Label1");
  t.Caption("401", "Label2");
  t.Caption("402", "Label3");
  t.Caption("ok", "cmdOK");
  t.Caption("cancel", "cmdCancel");

  t.Form("Form13");
  t.Step(S::MonitorCaption);
  i18n::LanguageTarget& monitor = t.FormCaption("51_0");
  monitor.prefix = " - ";
  monitor.value = i18n::TargetValue::AppTitle;
}

}  // namespace

void AddShellLanguageRows(i18n::TableBuilder& rows) {
  AddMainWindowRows(rows);
  AddListToolRows(rows);
  AddTrayFormRows(rows);
  AddDialogRows(rows);
}

}  // namespace app
