/*
 * Builds the language table's rows for the main window's shell. Each Add function first names the
 * form with Form, then adds rows for captions, menus, tips and kept keys, with Step calls
 * splitting them into groups. AddShellLanguageRows adds the window's own rows and the list tools'
 * rows first, then asks the tray form, the taskbar popup, the password dialog and the monitor
 * window for their rows, in that fixed order.
 */
#include "app/main_window/shell_language.h"

#include <tuple>
#include <utility>

#include "extras/form4_language.h"
#include "lock/form3_language.h"
#include "monitor_window/form13_language.h"
#include "tray/form6_language.h"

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
  // The status bar's panels 1 and 2 each get a caption padded by one space on each side, and a
  // target value that names what the panel shows beside that caption.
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
  // Indices 0 to 11 of ButtonsLbl except 9, which is set under the later ListsAndButtons step.
  for (auto [key, index] : {std::pair{"1", 0}, {"2", 1}, {"3", 2}, {"6_", 3}, {"6_3", 4}, {"5", 5}, {"6", 6},
                            {"6_2", 7}, {"6_1", 8}, {"6_4", 10}, {"6_5", 11}})
    t.Caption(key, "ButtonsLbl", index);
  t.Menu("36", "extras_menu");

  t.Step(S::ListsAndButtons);
  t.Caption("430", "ButtonsLbl", 9);

  t.Step(S::TrayTips);
  // Keys "7" and "9" are the tray icons' caption keys; dropLast of 2 removes the two-character
  // separator that the caption ends in, as the tray icon code also does.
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
  // The same keys serve twice: as the list buttons' tips above, and as the hidden menu's entries
  // here.
  t.Menu("fileprop", "file_properties_menu");
  t.Menu("listexp", "export_list_menu");
}

}  // namespace

void AddShellLanguageRows(i18n::TableBuilder& rows) {
  AddMainWindowRows(rows);
  AddListToolRows(rows);
  tray::AddTrayFormRows(rows);
  extras::AddTaskbarPopupRows(rows);
  lock::AddPasswordDialogRows(rows);
  monitor_window::AddMonitorWindowRows(rows);
}

}  // namespace app
