#include "i18n/language_rows.h"
#include "listutil/special_folders_page.h"

namespace listutil {

void SpecialFoldersPage::AddLanguageRows(i18n::TableBuilder& rows) const {
  // Every folder's name is a text of its own, in the list's row order.
  rows.Numbered("", 501, 32, "ListView2", 1, i18n::TargetProperty::ListItemText);
  rows.Step(i18n::LanguageStep::ListsAndButtons);
  rows.Columns("ListView2", {"533", "534"});
}

}  // namespace listutil
