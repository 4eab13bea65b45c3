/*
 * Adds the network page's label captions, keys 601 to 611, to the language table, each with ":"
 * appended.
 */
#include <tuple>

#include "i18n/language_rows.h"
#include "monitor/network/network_page.h"

namespace monitor {

void NetworkPage::AddLanguageRows(i18n::TableBuilder& rows) const {
  rows.Step(i18n::LanguageStep::NetworkLabels);
  // Label30 is a control array, so its row names element 3. The other labels take no index.
  for (auto [key, label, index] :
       {std::tuple{"601", "Label34", i18n::kNoIndex}, {"602", "Label33", i18n::kNoIndex},
        {"603", "Label36", i18n::kNoIndex}, {"604", "Label17", i18n::kNoIndex}, {"605", "Label30", 3},
        {"606", "Label35", i18n::kNoIndex}, {"607", "Label31", i18n::kNoIndex}, {"608", "Label32", i18n::kNoIndex},
        {"609", "Label39", i18n::kNoIndex}, {"610", "Label40", i18n::kNoIndex}, {"611", "Label41", i18n::kNoIndex}})
    rows.Caption(key, label, index).suffix = ":";
}

}  // namespace monitor
