/*
 * Declares the startup page's rows of the language table: its three tabs, the name dialog's own
 * rows and messages kept for later, then, step by step, the button tips, the list's column
 * captions and the hidden menu's items.
 */
#include "i18n/language_rows.h"
#include "startup/startup_page.h"

namespace startup {

void StartupPage::AddLanguageRows(i18n::TableBuilder& rows) const {
  using S = i18n::LanguageStep;
  rows.Tab("FTab5", "TarvelTab2", 1);
  rows.Tab("FTab6", "TarvelTab2", 2);
  rows.Tab("FTab7", "TarvelTab2", 3);
  Description_form2::AddLanguageRows(rows);
  // The scheduled entries' and the editor's messages.
  rows.Kept({"300", "task_logon", "task_boot", "task_off", "task_disable", "task_enable", "task_refused"});

  rows.Step(S::ListsAndButtons);
  rows.Tip("302", "Command6", 0);
  rows.Tip("301", "Command6", 1);
  rows.Columns("ListView5", {"304", "305", "306", "pub_column"});

  rows.Step(S::HiddenMenu);
  rows.Menu("254", "edit_item_menu");
  rows.Menu("301", "remove_item_menu");
}

}  // namespace startup
