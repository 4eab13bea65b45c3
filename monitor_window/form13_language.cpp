/*
 * Registers Form13's caption row at the monitor-caption step, with the prefix " - " and the
 * application title as its value.
 */
#include "monitor_window/form13_language.h"

namespace monitor_window {

void AddMonitorWindowRows(i18n::TableBuilder& rows) {
  rows.Form("Form13");
  rows.Step(i18n::LanguageStep::MonitorCaption);
  i18n::LanguageTarget& caption = rows.FormCaption("51_0");
  caption.prefix = " - ";
  caption.value = i18n::TargetValue::AppTitle;
}

}  // namespace monitor_window
