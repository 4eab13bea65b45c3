// The main window's language: the list of language files, loading one, and
// putting its texts into the windows.
#include "app/main_window/form5.h"
#include "app/main_window/language_binding.h"
#include "common/product.h"
#include "i18n/language_files.h"
#include "ui/app.h"

namespace app {

void Form5::FillLanguageList() {
  Options.Combo1.Clear();
  for (std::string& name : i18n::ListLanguages(platform_.os.AppFolder())) Options.Combo1.AddItem(std::move(name));
}

void Form5::SelectLanguage(std::string_view setting) {
  const int index = i18n::FindLanguage(Options.Combo1.Items(), setting);
  if (index >= 0) Options.Combo1.SetListIndex(index);
}

void Form5::Combo1_Click() {
  const std::string path = i18n::LanguageFilePath(platform_.os.AppFolder(), Options.Combo1.Text());
  if (!i18n::LanguageFileExists(path)) {
    ui::MsgBox(i18n::MissingLanguageMessage(path), ui::mb::Critical, common::kProductName);
    return;
  }
  LoadLanguage(path);
}

void Form5::LoadLanguage(const std::string& path) {
  const ui::BusyCursor busy;
  // Both tray icons are drawn again with the new texts.
  TrayIcons.RedrawAll();
  auto texts = i18n::ReadLanguageFile(path, [this](std::string_view bytes) { return platform_.os.AnsiToUtf8(bytes); });
  if (!texts) return;
  languageTexts_ = std::move(*texts);
  ApplyLanguageStep(*this, i18n::LanguageStep::LoadLanguage, languageTexts_,
                    [this](i18n::TargetValue value) { return TargetValueText(value); });
  ApplyLanguageTexts();
}

std::string Form5::TargetValueText(i18n::TargetValue value) {
  switch (value) {
    case i18n::TargetValue::AppTitle:
      return ui::AppTitle();
    case i18n::TargetValue::UserName:
      return platform_.os.UserName();
    case i18n::TargetValue::LastShutdown:
      return platform_.os.LastShutdownText().value_or("Not Available");
    case i18n::TargetValue::OptimizationCount:
      return std::to_string(optimization_.Optimizer().RunCount());
    case i18n::TargetValue::None:
      break;
  }
  return {};
}

void Form5::ApplyLanguageTexts() {
  using S = i18n::LanguageStep;
  const TargetValueSource valueOf = [this](i18n::TargetValue value) { return TargetValueText(value); };
  const TrayTipSink trayTip = [this](const std::string& icon, const std::string& tip) { SetTrayTip(icon, tip); };
  for (S step : {S::TrayMenu, S::MainWindow, S::ListsAndButtons, S::TrayTips, S::MonitorCaption, S::NetworkLabels,
                 S::HiddenMenu}) {
    // The tray form's rows: its menu and the main icon's tip.
    if (form6_) ApplyLanguageStep(*form6_, step, languageTexts_, valueOf, trayTip);
    ApplyLanguageStep(*this, step, languageTexts_, valueOf, trayTip);
    if (step == S::MainWindow) {
      UpdateTotalMemory();
    } else if (step == S::TrayTips) {
      ui::DoEvents();
    }
  }
  RefreshOptimizerCaptions();
  if (monitor_) monitor_->RefreshCaption();
  // Every per-tick text shows the new language at once.
  SampleNow();
}

}  // namespace app
