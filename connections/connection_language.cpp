#include <string_view>

#include "connections/connection_page.h"
#include "i18n/language_rows.h"

namespace connections {

void ConnectionPage::AddLanguageRows(i18n::TableBuilder& rows) const {
  rows.Tab("FTab1", "TarvelTab3", 1);
  rows.Tab("FTab3", "TarvelTab3", 2);
  rows.Tab("FTab4", "TarvelTab3", 3);
  rows.Tip("230", "Command4", 1);
  rows.Kept({"16"});

  rows.Step(i18n::LanguageStep::ListsAndButtons);
  rows.Columns("ListView20", {"220", "221", "222", "223", "224", "225", "226", "227", "228"});
  rows.Tip({}, "Command3").fixedText = std::string_view("Kill Process");
}

}  // namespace connections
