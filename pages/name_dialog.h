#pragma once
// The small dialog that asks for a name and a second text (a command, a
// note): two boxes under their labels, OK and Cancel. The startup editor and
// the shortcuts page each keep their own copy under their own form name and
// language keys. Cancel leaves both results empty.
#include <string>
#include <string_view>

#include "i18n/language_rows.h"
#include "i18n/language_texts.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace pages {

// The language keys of the caption and the two labels, and the built-in
// texts a language file without them leaves in place.
struct NameDialogTexts {
  std::string_view captionKey, nameKey, secondKey;
  std::string_view caption, name, second;
};

class NameDialog : public ui::Form {
 public:
  NameDialog(std::string formName, const NameDialogTexts& texts);
  // The rows for a dialog of that name and those keys, which takes its
  // captions itself whenever it asks.
  static void AddLanguageRows(i18n::TableBuilder& rows, std::string_view formName, const NameDialogTexts& texts);

  // Takes the language's captions and the colours, fills the boxes and
  // waits until the user closes the dialog.
  void Ask(const i18n::LanguageTexts& texts, const ui::DialogColours& colours, const std::string& name,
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

}  // namespace pages
