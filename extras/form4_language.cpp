/*
 * Registers Form4's only language row: key "40" captions its button Check1.
 */
#include "extras/form4_language.h"

namespace extras {

void AddTaskbarPopupRows(i18n::TableBuilder& rows) {
  rows.Form("Form4");
  rows.Caption("40", "Check1");
}

}  // namespace extras
