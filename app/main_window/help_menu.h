#pragma once
// The help menu: the help index beside the program, the check for a newer
// version, the maker's pages, the English language file for a translator to
// start from, and the about box, which the tray menu opens too.
#include <functional>
#include <memory>
#include <string>

#include "app/main_window/form1.h"
#include "i18n/language_texts.h"
#include "listutil/update/update_check.h"
#include "platform/platform.h"
#include "ui/menu.h"

namespace app {

class HelpMenu {
 public:
  // The menu's entries, which stay where the window's menu bar has them.
  struct Entries {
    ui::MenuItem& index;
    ui::MenuItem& checkForUpdate;
    ui::MenuItem& moreSkins;
    ui::MenuItem& homePage;
    ui::MenuItem& translate;
    ui::MenuItem& about;
  };
  // `dialogOpen` is the main window's flag that keeps tray clicks away while
  // the about box is open; `languageName` names the language in use.
  HelpMenu(const Entries& entries, platform::Platform& platform, bool& dialogOpen, const i18n::LanguageTexts& texts,
           std::function<std::string()> languageName);
  HelpMenu(const HelpMenu&) = delete;
  HelpMenu& operator=(const HelpMenu&) = delete;

  void ShowAbout();
  // The update check asks `webSite` from now on, and at once when `checkNow`.
  void StartUpdateCheck(std::string webSite, bool checkNow);
  // The about box goes with the window.
  void CloseAbout();

 private:
  // Opens a text file that ships with the program in the user's editor.
  void OpenTextFile(const std::string& path);

  platform::Platform& platform_;
  bool& dialogOpen_;
  const i18n::LanguageTexts& texts_;
  std::function<std::string()> languageName_;
  std::unique_ptr<Form1> about_;  // made on first use
  listutil::UpdateCheck updateCheck_;
};

}  // namespace app
