#pragma once
// The language rows of the window around the pages: its menus, status bar
// and section buttons and the list tools every list page shares; then, from
// their own parts, the tray form, the task bar's way back, the lock
// password's dialog and the monitor window.
#include <string_view>

#include "i18n/language_rows.h"

namespace app {

// The main window's form name, on which the pages' controls live too.
inline constexpr std::string_view kMainFormName = "Form5";

void AddShellLanguageRows(i18n::TableBuilder& rows);

}  // namespace app
