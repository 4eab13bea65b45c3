#pragma once
// The language rows of the tray form: its menu, the action keys' and the
// trim entries, and the main icon's tip.
#include "i18n/language_rows.h"

namespace tray {

void AddTrayFormRows(i18n::TableBuilder& rows);

}  // namespace tray
