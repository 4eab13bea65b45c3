#pragma once
// The name dialog of the startup editor: an entry's name and its command.
// Cancel leaves both results empty.
#include <string>
#include <string_view>

#include "pages/name_dialog.h"

namespace startup {

class Description_form2 final : public pages::NameDialog {
 public:
  static constexpr std::string_view kFormName = "Description_form2";
  static constexpr pages::NameDialogTexts kTexts{"303", "304", "305", "Description", "Name", "Command"};
  // Its language rows, while it is not made yet.
  static void AddLanguageRows(i18n::TableBuilder& rows) { NameDialog::AddLanguageRows(rows, kFormName, kTexts); }

  Description_form2() : NameDialog(std::string(kFormName), kTexts) {}
};

}  // namespace startup
