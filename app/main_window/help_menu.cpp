#include "app/main_window/help_menu.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "common/debug_log.h"
#include "common/product.h"
#include "i18n/language_files.h"

namespace app {

HelpMenu::HelpMenu(const Entries& entries, platform::Platform& platform, bool& dialogOpen,
                   const i18n::LanguageTexts& texts, std::function<std::string()> languageName)
    : platform_(platform),
      dialogOpen_(dialogOpen),
      texts_(texts),
      languageName_(std::move(languageName)),
      updateCheck_(platform.web, std::string(common::kWebSite),
                   {static_cast<std::uint32_t>(common::kVersionMajor), static_cast<std::uint32_t>(common::kVersionMinor)},
                   [&os = platform.os](const std::string& address) {
                     common::Traced(os.ShellOpen(address), "opening the download page");
                   }) {
  // The shell tells the user itself when no program opens the page.
  entries.index.OnClick = [this] {
    common::Traced(platform_.os.ShellOpen(platform_.os.AppFolder() + "\\Help\\contents.html"), "opening the help index");
  };
  entries.checkForUpdate.OnClick = [this] { updateCheck_.CheckForUpdate(); };
  updateCheck_.OnUserWaiting = [&entry = entries.checkForUpdate](bool waiting) { entry.SetEnabled(!waiting); };
  entries.moreSkins.OnClick = [this] { updateCheck_.OpenSkinsPage(); };
  entries.homePage.OnClick = [this] { updateCheck_.OpenHomePage(); };
  // A translator starts from a copy of the English file.
  entries.translate.OnClick = [this] { OpenTextFile(i18n::EnglishLanguageFile(platform_.os.AppFolder())); };
  entries.about.OnClick = [this] { ShowAbout(); };
}

void HelpMenu::ShowAbout() {
  if (!about_)
    about_ = std::make_unique<Form1>(dialogOpen_, [this] { OpenTextFile(i18n::ThanksFile(platform_.os.AppFolder())); });
  about_->ShowAbout(
      i18n::MakeAboutBoxTexts(common::kVersionMajor, common::kVersionMinor, languageName_(), texts_));
}

void HelpMenu::StartUpdateCheck(std::string webSite, bool checkNow) {
  updateCheck_.SetWebSite(std::move(webSite));
  if (checkNow) updateCheck_.CheckAtStart();
}

void HelpMenu::CloseAbout() {
  if (about_) about_->Unload();
}

void HelpMenu::OpenTextFile(const std::string& path) {
  const std::optional<platform::OpenFailure> failure = platform_.launcher.OpenDocument(path, "");
  // A text file the program ships opens even where no program is registered
  // for its type (a fresh Wine prefix has none for ".txt"): Notepad reads it.
  if (failure && failure->noProgram)
    platform_.launcher.StartProgram(platform_.os.SystemFolder() + "notepad.exe", "\"" + path + "\"");
}

}  // namespace app
