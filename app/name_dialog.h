#pragma once
// The small dialog that asks for a name and a second text (a command, a
// note): two boxes under their labels, OK and Cancel. The startup editor and
// the shortcuts page each keep their own copy under their own form name and
// language keys. Cancel leaves both results empty.
#include <string>
#include <string_view>

#include "i18n/language_texts.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace app {

// The language keys of the caption and the two labels, and the built-in
// texts a language file without them leaves in place.
struct NameDialogTexts {
  std::string_view captionKey, nameKey, secondKey;
  std::string_view caption, name, second;
};

// The skin's colours the dialog takes each time it opens: the back colour of
// the main window's process list, the text colour of its name box and the
// colour of its labels.
struct NameDialogColours {
  ui::Color back = ui::kWindowBackground;
  ui::Color text = ui::kWindowText;
  ui::Color label = ui::kButtonText;
};

class NameDialog : public ui::Form {
 public:
  NameDialog(std::string formName, const NameDialogTexts& texts);

  // Takes the language's captions and the colours, fills the boxes and
  // waits until the user closes the dialog.
  void Ask(const i18n::LanguageTexts& texts, const NameDialogColours& colours, const std::string& name,
           const std::string& second);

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

  NameDialogTexts texts_;
  std::string nameResult_;
  std::string parametersResult_;
};

}  // namespace app
