#include <utility>

#include "i18n/language_rows.h"
#include "services/services_page.h"

namespace services {

void ServicesPage::AddLanguageRows(i18n::TableBuilder& rows) const {
  using S = i18n::LanguageStep;
  rows.Kept({"435", "443"});

  rows.Step(S::ListsAndButtons);
  rows.Numbered("", 431, 4, "ServicesBtn", 0, i18n::TargetProperty::ToolTip);
  rows.Tip("445", "ServicesBtn", 4);
  rows.Tip("446", "ServicesBtn", 5);
  rows.Tip("447", "ServicesBtn", 6);
  rows.Tip("444", "ServiceRestartBtn");
  rows.Columns("ListView4", {"436", "437", "438", "439", "440", "441", "442", "pub_column"});

  rows.Step(S::HiddenMenu);
  for (auto [key, item] : {std::pair{"431", "start_service_menu"}, {"432", "stop_service_menu"},
                           {"433", "pause_service_menu"}, {"434", "remove_service_menu"},
                           {"444", "restart_service_menu"}})
    rows.Menu(key, item);
}

}  // namespace services
