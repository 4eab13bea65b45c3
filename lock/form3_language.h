#pragma once
// The language rows of the lock password's dialog, which takes them when it opens.
#include "i18n/language_rows.h"

namespace lock {

void AddPasswordDialogRows(i18n::TableBuilder& rows);

}  // namespace lock
