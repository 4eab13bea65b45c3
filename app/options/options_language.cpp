/*
 * Adds the options page's language rows: the graph style list's items, the two tabs, the optimizer
 * tab's captions, then the action keys' captions under the tray menu step and the general group's
 * labels under the main window step.
 */
#include <tuple>
#include <utility>

#include "app/options/options_page.h"
#include "i18n/language_rows.h"

namespace app {

void OptionsPage::AddLanguageRows(i18n::TableBuilder& rows) const {
  using S = i18n::LanguageStep;
  rows.ComboItems("Combo4", {"32_4", "32_5"});
  // Both tabs share key "6" and are told apart only by their "-1" and "-2" suffixes.
  rows.Tab("6", "TarvelTab4", 1).suffix = "-1";
  rows.Tab("6", "TarvelTab4", 2).suffix = "-2";
  // The memory optimizer's tab: the trim buttons and the rules' choice.
  rows.Caption("trim_sets", "TrimSetsBtn");
  rows.Caption("trim_purge", "PurgeStandbyBtn");
  rows.Caption("trim_rules", "LabelTrimRules");
  // "trim_sets" and "trim_purge" label both the buttons above and two of the rules list's items.
  rows.ComboItems("ComboTrimRules", {"trim_run", "trim_sets", "trim_purge"});

  // The action keys' captions say what the tray menu's entries say.
  rows.Step(S::TrayMenu);
  // These are the keys the tray menu uses for its restore and free-up captions, so each action key
  // is named as its menu entry is.
  rows.Caption("33", "Label350", 0).suffix = " : ";
  rows.Caption("35", "Label350", 1).suffix = " : ";

  rows.Step(S::MainWindow);
  for (auto [key, label] : {std::pair{"20", "Label12"}, {"21", "Label13"}, {"22", "Label14"}, {"32_1", "Label20"},
                            {"32_2", "Label23"}, {"32", "Label18"}, {"32_3", "Label26"}})
    rows.Caption(key, label);
  // Label28's back and fore colour pairs, 0 and 1 for the CPU icon and 2 and 3 for the RAM icon,
  // reuse keys "32_8" and "32_9".
  for (auto [key, label, index] :
       {std::tuple{"29", "Label25", 0}, {"30", "Label25", 1}, {"32_10", "Label25", 2}, {"31", "Label25", 3},
        {"32_", "Label25", 4}, {"22_", "Label24", 0}, {"19", "Label24", 1}, {"32_14", "Label24", 2},
        {"17", "Label11", 0}, {"18", "Label11", 1}, {"32_6", "Label27", 0}, {"32_7", "Label27", 1},
        {"32_11", "Label27", 2}, {"32_12", "Label27", 3}, {"32_8", "Label28", 0}, {"32_9", "Label28", 1},
        {"32_8", "Label28", 2}, {"32_9", "Label28", 3}})
    rows.Caption(key, label, index);

  rows.Step(S::ListsAndButtons);
  rows.Caption("403", "Label11", 2);
}

}  // namespace app
