#include "i18n/language_rows.h"
#include "monitor/drives/drive_page.h"

namespace monitor {

// The drive list's texts are composed when the list is filled.
void DrivePage::AddLanguageRows(i18n::TableBuilder& rows) const {
  rows.Kept({"13", "14", "15", "106", "107", "108", "109", "110"});
}

}  // namespace monitor
