#include "i18n/language_rows.h"
#include "tray/shortcuts/shortcuts_page.h"

namespace tray {

void ShortcutsPage::AddLanguageRows(i18n::TableBuilder& rows) const {
  rows.Tip("258", "Command5", 0);
  rows.Tip("253", "Command5", 2);
  rows.Tip("254", "Command5", 3);
  Description_form::AddLanguageRows(rows);
  rows.Kept({"300"});

  rows.Step(i18n::LanguageStep::ListsAndButtons);
  rows.Tip("301", "Command5", 1);
  rows.Columns("ListView3", {"255", "256", "257"});
}

}  // namespace tray
