#pragma once
// The language in force: the list of language files on the options page,
// loading the one the user chooses, and putting its texts into the windows
// step by step. The rows that say where each text goes are assembled once
// from the window's own and each page's.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/main_window/language_binding.h"
#include "i18n/language_rows.h"
#include "i18n/language_texts.h"
#include "monitor/live_tray_icons.h"
#include "optimizer/memory_optimizer.h"
#include "pages/page.h"
#include "platform/os.h"
#include "tray/form6.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace app {

class LanguageSwitch {
 public:
  // What the window does between the steps, beyond the texts themselves.
  struct Hooks {
    TrayTipSink trayTip;
    // After the main window's captions: the figures shown beside them.
    std::function<void()> mainWindowApplied;
    // After the last step: the captions composed from language texts at run time.
    std::function<void()> applied;
  };

  LanguageSwitch(ui::Form& mainWindow, const std::unique_ptr<tray::Form6>& trayForm, ui::ComboBox& languageList,
                 platform::Os& os, monitor::LiveTrayIcons& trayIcons, const optimizer::MemoryOptimizer& optimizer,
                 i18n::LanguageTexts& texts, Hooks hooks);

  // The window's own rows, then each page's in the order given.
  void AssembleRows(std::span<const pages::Page* const> pagesInOrder);
  const i18n::LanguageTable& Table() const { return table_; }

  // The language files into the list.
  void FillList();
  // Chooses the list's entry that the "Language" setting names, which loads it.
  void Select(std::string_view setting);
  // The user chose `language` in the list: its file is loaded, or its absence told.
  void Choose(const std::string& language);
  void Load(const std::string& path);
  // What a dialog applies to itself when it opens.
  void ApplyToDialog(ui::Form& dialog) const;

 private:
  void ApplyTexts();
  // What a language text adds at run time (the user, the last shutdown, ...).
  std::string ValueText(i18n::TargetValue value) const;

  ui::Form& mainWindow_;
  const std::unique_ptr<tray::Form6>& trayForm_;
  ui::ComboBox& list_;
  platform::Os& os_;
  monitor::LiveTrayIcons& trayIcons_;
  const optimizer::MemoryOptimizer& optimizer_;
  i18n::LanguageTexts& texts_;
  Hooks hooks_;
  i18n::LanguageTable table_;
};

}  // namespace app
