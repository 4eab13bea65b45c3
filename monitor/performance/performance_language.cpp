/*
 * Adds the performance page's rows to the language table: key 12, which the score line reads each
 * tick, and then, at the main-window step, the captions of five labels.
 */
#include <utility>

#include "i18n/language_rows.h"
#include "monitor/performance/performance_page.h"

namespace monitor {

void PerformancePage::AddLanguageRows(i18n::TableBuilder& rows) const {
  rows.Kept({"12"});
  rows.Step(i18n::LanguageStep::MainWindow);
  for (auto [key, label] : {std::pair{"7", "Label3"}, {"8", "Label4"}, {"9", "Label5"}, {"10", "Label6"},
                            {"11", "Label7"}, {"12_1", "Label29"}})
    rows.Caption(key, label);
}

}  // namespace monitor
