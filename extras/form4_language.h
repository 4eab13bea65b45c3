#pragma once
// The language rows of the task bar's way back, which takes its texts when it opens.
#include "i18n/language_rows.h"

namespace extras {

void AddTaskbarPopupRows(i18n::TableBuilder& rows);

}  // namespace extras
