#pragma once
// Puts a language's texts into the controls of a form, walking the rows of
// the language table that name that form. Rows whose control does not
// exist (yet) are skipped, and handed back so that what never finds its
// control can be seen.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "i18n/language_rows.h"
#include "i18n/language_texts.h"
#include "ui/form.h"

namespace app {

using TargetValueSource = std::function<std::string(i18n::TargetValue)>;
// Tray icons are not controls: their owner sets the tip of the icon a row
// names (by its picture's name).
using TrayTipSink = std::function<void(const std::string& icon, const std::string& tip)>;

// Applies the rows of `rows` for `step` on `form`. Hands back the rows that
// found no target on the form: no control, menu entry, column, row or tab of
// the name and number they give. A tray tip counts as found once it is
// handed to `trayTip`.
std::vector<const i18n::LanguageTarget*> ApplyLanguageStep(ui::Form& form, std::span<const i18n::LanguageTarget> rows,
                                                           i18n::LanguageStep step,
                                                           const i18n::LanguageTexts& texts,
                                                           const TargetValueSource& valueOf = {},
                                                           const TrayTipSink& trayTip = {});

}  // namespace app
