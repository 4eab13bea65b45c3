#pragma once
// The name dialog of the startup editor: an entry's name and its command.
// Cancel leaves both results empty.
#include <string>

#include "i18n/language_texts.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace startup {

class Description_form2 final : public ui::Form {
 public:
  Description_form2();

  // Takes the language's captions, fills the boxes and waits until the user
  // closes the dialog.
  void Ask(const i18n::LanguageTexts& texts, const std::string& name, const std::string& command);

  const std::string& NameResult() const { return nameResult_; }
  const std::string& ParametersResult() const { return parametersResult_; }

  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label1{Frame1, "Label1", {0, 1}};
  ui::TextBox Text1{Frame1, "Text1"};
  ui::TextBox Text2{Frame1, "Text2"};
  ui::CommandButton OKButton{*this, "OKButton"};
  ui::CommandButton Command1{*this, "Command1"};

 private:
  void Close(bool confirmed);

  std::string nameResult_;
  std::string parametersResult_;
};

}  // namespace startup
