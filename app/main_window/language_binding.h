#pragma once
// Puts a language's texts into the controls of a form, walking the rows of
// the language target table that name that form. Rows whose control does not
// exist (yet) are skipped.
#include <functional>
#include <string>

#include "i18n/language_targets.h"
#include "i18n/language_texts.h"
#include "ui/form.h"

namespace app {

using TargetValueSource = std::function<std::string(i18n::TargetValue)>;
// Tray icons are not controls: their owner sets the tip of the icon a row
// names (by its picture's name).
using TrayTipSink = std::function<void(const std::string& icon, const std::string& tip)>;

void ApplyLanguageStep(ui::Form& form, i18n::LanguageStep step, const i18n::LanguageTexts& texts,
                       const TargetValueSource& valueOf = {}, const TrayTipSink& trayTip = {});

}  // namespace app
