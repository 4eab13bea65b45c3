#pragma once
// The language row of the monitor window: its caption, while it is shown.
#include "i18n/language_rows.h"

namespace monitor_window {

void AddMonitorWindowRows(i18n::TableBuilder& rows);

}  // namespace monitor_window
