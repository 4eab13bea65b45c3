/*
 * Lists the language rows of Form3: each Caption pairs a text key with the control that shows it.
 */
#include "lock/form3_language.h"

namespace lock {

void AddPasswordDialogRows(i18n::TableBuilder& rows) {
  rows.Form("Form3");
  rows.Caption("400", "Label1");
  rows.Caption("401", "Label2");
  rows.Caption("402", "Label3");
  rows.Caption("ok", "cmdOK");
  rows.Caption("cancel", "cmdCancel");
}

}  // namespace lock
