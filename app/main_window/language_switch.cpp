/*
 * Keeps the language table and the loaded texts, and puts them into the main window, the tray form
 * and dialogs. AssembleRows has to run before Load, Choose or ApplyToDialog, because the table
 * supplies both the keys to read and the rows to apply. Choose checks that the file exists. Load
 * reads it and applies the LoadLanguage step, then ApplyTexts walks the remaining steps in a fixed
 * order and calls the hooks between them. texts_ refers to the caller's texts, so other code sees
 * a new language once it is loaded.
 */
#include "app/main_window/language_switch.h"

#include <utility>
#include <vector>

#include "app/main_window/shell_language.h"
#include "common/product.h"
#include "i18n/language_files.h"
#include "ui/app.h"

namespace app {

LanguageSwitch::LanguageSwitch(ui::Form& mainWindow, const std::unique_ptr<tray::Form6>& trayForm,
                               ui::ComboBox& languageList, platform::Os& os, monitor::LiveTrayIcons& trayIcons,
                               const optimizer::MemoryOptimizer& optimizer, i18n::LanguageTexts& texts, Hooks hooks)
    : mainWindow_(mainWindow),
      trayForm_(trayForm),
      list_(languageList),
      os_(os),
      trayIcons_(trayIcons),
      optimizer_(optimizer),
      texts_(texts),
      hooks_(std::move(hooks)) {}

// Each call builds the table anew. Setting the form before each page keeps a page's rows on the
// main window, whatever form the rows before it named.
void LanguageSwitch::AssembleRows(std::span<const pages::Page* const> pagesInOrder) {
  std::vector<i18n::LanguageTarget> rows;
  i18n::TableBuilder builder(rows);
  AddShellLanguageRows(builder);
  for (const pages::Page* page : pagesInOrder) {
    // A page's controls stand on the main window.
    builder.Form(kMainFormName);
    page->AddLanguageRows(builder);
  }
  table_ = i18n::LanguageTable(std::move(rows));
}

void LanguageSwitch::FillList() {
  list_.Clear();
  for (std::string& name : i18n::ListLanguages(os_.AppFolder())) list_.AddItem(std::move(name));
}

// A negative index means no entry matched, and the list keeps its current choice.
void LanguageSwitch::Select(std::string_view setting) {
  const int index = i18n::FindLanguage(list_.Items(), setting);
  if (index >= 0) list_.SetListIndex(index);
}

void LanguageSwitch::Choose(const std::string& language) {
  const std::string path = i18n::LanguageFilePath(os_.AppFolder(), language);
  // A missing file keeps the texts in force and only tells the user.
  if (!i18n::LanguageFileExists(path)) {
    ui::MsgBox(i18n::MissingLanguageMessage(path), ui::mb::Critical, common::kProductName);
    return;
  }
  Load(path);
}

// The icons are redrawn before reading, so this happens even when the file cannot be read. Only
// the table's keys are read, and a failed read leaves the old texts and applies nothing.
void LanguageSwitch::Load(const std::string& path) {
  const ui::BusyCursor busy;
  // Both tray icons are drawn again with the new texts.
  trayIcons_.RedrawAll();
  auto texts = i18n::ReadLanguageFile(
      path, [this](std::string_view bytes) { return os_.AnsiToUtf8(bytes); }, table_.Keys());
  if (!texts) return;
  texts_ = std::move(*texts);
  ApplyLanguageStep(mainWindow_, table_.Rows(), i18n::LanguageStep::LoadLanguage, texts_,
                    [this](i18n::TargetValue value) { return ValueText(value); });
  ApplyTexts();
}

void LanguageSwitch::ApplyToDialog(ui::Form& dialog) const {
  // A dialog gets only the LoadLanguage step, with no value source and no tray sink.
  ApplyLanguageStep(dialog, table_.Rows(), i18n::LanguageStep::LoadLanguage, texts_);
}

std::string LanguageSwitch::ValueText(i18n::TargetValue value) const {
  switch (value) {
    case i18n::TargetValue::AppTitle:
      return ui::AppTitle();
    case i18n::TargetValue::UserName:
      return os_.UserName();
    case i18n::TargetValue::LastShutdown:
      return os_.LastShutdownText().value_or("Not Available");
    case i18n::TargetValue::OptimizationCount:
      return std::to_string(optimizer_.RunCount());
    case i18n::TargetValue::None:
      break;
  }
  return {};
}

void LanguageSwitch::ApplyTexts() {
  using S = i18n::LanguageStep;
  const TargetValueSource valueOf = [this](i18n::TargetValue value) { return ValueText(value); };
  // trayForm_ refers to the owner's pointer, so a tray form created later is picked up and a
  // missing one is skipped. DoEvents after the tray tips lets pending window messages run before
  // the later steps.
  for (S step : {S::TrayMenu, S::MainWindow, S::ListsAndButtons, S::TrayTips, S::MonitorCaption, S::NetworkLabels,
                 S::HiddenMenu}) {
    // The tray form's rows: its menu and the main icon's tip.
    if (trayForm_) ApplyLanguageStep(*trayForm_, table_.Rows(), step, texts_, valueOf, hooks_.trayTip);
    ApplyLanguageStep(mainWindow_, table_.Rows(), step, texts_, valueOf, hooks_.trayTip);
    if (step == S::MainWindow) {
      hooks_.mainWindowApplied();
    } else if (step == S::TrayTips) {
      ui::DoEvents();
    }
  }
  hooks_.applied();
}

}  // namespace app
