// The about box and the files of the language folder the Help menu opens.
#include "app/main_window/form5.h"
#include "common/product.h"
#include "i18n/language_files.h"
#include "ui/app.h"

namespace app {

void Form5::OpenTextFile(const std::string& path) {
  const std::optional<platform::OpenFailure> failure = platform_.launcher.OpenDocument(path, "");
  // A text file the program ships opens even where no program is registered
  // for its type (a fresh Wine prefix has none for ".txt"): Notepad reads it.
  if (failure && failure->noProgram)
    platform_.launcher.StartProgram(platform_.os.SystemFolder() + "notepad.exe", "\"" + path + "\"");
}

void Form5::about_menu_Click() {
  if (!form1_) {
    form1_ = std::make_unique<Form1>(state_.DialogOpen,
                                     [this] { OpenTextFile(i18n::ThanksFile(platform_.os.AppFolder())); });
  }
  form1_->ShowAbout(i18n::MakeAboutBoxTexts(common::kVersionMajor, common::kVersionMinor, Options.Combo1.Text(), languageTexts_));
}

void Form5::translate_kalvoro_menu_Click() {
  // A translator starts from a copy of the English file.
  OpenTextFile(i18n::EnglishLanguageFile(platform_.os.AppFolder()));
}

}  // namespace app
