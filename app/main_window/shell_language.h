#pragma once
// The language rows of the window around the pages: its menus, status bar
// and section buttons, the list tools every list page shares, the tray form,
// the monitor window and the small dialogs.
#include <string_view>

#include "i18n/language_rows.h"

namespace app {

// The main window's form name, on which the pages' controls live too.
inline constexpr std::string_view kMainFormName = "Form5";

void AddShellLanguageRows(i18n::TableBuilder& rows);

}  // namespace app
