#pragma once
// The name dialog of the shortcuts page: a shortcut's name and its note.
#include <string>
#include <string_view>

#include "pages/name_dialog.h"

namespace tray {

class Description_form final : public pages::NameDialog {
 public:
  static constexpr std::string_view kFormName = "Description_form";
  static constexpr pages::NameDialogTexts kTexts{"251", "250", "252", "Shortcut", "Enter a name for shortcut",
                                                 "Parameters"};
  // Its language rows, while it is not made yet.
  static void AddLanguageRows(i18n::TableBuilder& rows) { NameDialog::AddLanguageRows(rows, kFormName, kTexts); }

  Description_form() : NameDialog(std::string(kFormName), kTexts) {}
};

}  // namespace tray
