/*
 * A modal dialog asking for a name and a second text in two boxes inside a frame, with OK and
 * Cancel. The constructor lays out the controls and sets the built-in captions. Ask applies the
 * language captions and the colours, fills the boxes and shows the dialog modally. Close records
 * the results and unloads the form, and the caller reads NameResult and ParametersResult
 * afterwards.
 */
#include "pages/name_dialog.h"

namespace pages {
namespace {

constexpr int kEnter = 13;

}  // namespace

NameDialog::NameDialog(std::string formName, const NameDialogTexts& texts)
    : ui::Form(std::move(formName)), texts_(texts) {
  // There are no title-bar buttons, so the dialog is closed through its own buttons.
  SetStyle({.border = ui::BorderStyle::FixedToolWindow, .controlBox = false, .minButton = false,
            .maxButton = false, .showInTaskbar = false});
  Move(0, 0, 5310, 2370);
  SetCaption(std::string(texts.caption));
  // Inside the frame, positions count from the frame's corner.
  Frame1.Move(120, 60, 5000, 1380);
  Label1[0].Move(120, 120, 4760, 255);
  Label1[0].SetCaption(std::string(texts.name));
  Text1.Move(120, 375, 4760, 315);
  Label1[1].Move(120, 750, 4760, 255);
  Label1[1].SetCaption(std::string(texts.second));
  // The labels stand on the frame in whatever colour the skin gives it.
  for (int index : {0, 1}) Label1[index].SetTransparent(true);
  Text2.Move(120, 1005, 4760, 315);
  for (ui::TextBox* box : {&Text1, &Text2}) box->SetSelectAllOnFocus(true);
  OKButton.Move(2520, 1530, 1200, 375);
  OKButton.SetCaption("OK");
  // Default and cancel let Enter and Escape act as OK and Cancel where a box does not take the
  // key.
  OKButton.SetDefault(true);
  Command1.Move(3840, 1530, 1200, 375);
  Command1.SetCaption("Cancel");
  Command1.SetCancel(true);
  // Both buttons go through Close, so the results are set before the form unloads.
  OKButton.OnClick = [this] { Close(true); };
  Command1.OnClick = [this] { Close(false); };
  // Enter walks from the name to the second box and on to OK.
  Text1.OnKeyPress = [this](int& keyAscii) {
    if (keyAscii != kEnter) return;
    // Zeroing the key consumes it, so Enter moves focus instead of acting on it.
    keyAscii = 0;
    Text2.SetFocus();
  };
  Text2.OnKeyPress = [this](int& keyAscii) {
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    OKButton.SetFocus();
  };
  // Each activation puts the cursor back in the name box.
  OnActivate = [this] { Text1.SetFocus(); };
}

void NameDialog::AddLanguageRows(i18n::TableBuilder& rows, std::string_view formName,
                                 const NameDialogTexts& texts) {
  // These keys match those that Ask looks up, including the fixed "ok" and "cancel".
  rows.ForForm(formName, [&texts](i18n::TableBuilder& dialog) {
    dialog.FormCaption(std::string(texts.captionKey));
    dialog.Caption(std::string(texts.nameKey), "Label1", 0);
    dialog.Caption(std::string(texts.secondKey), "Label1", 1);
    dialog.Caption("ok", "OKButton");
    dialog.Caption("cancel", "Command1");
  });
}

void NameDialog::Ask(const i18n::LanguageTexts& texts, const ui::DialogColours& colours, const std::string& name,
                     const std::string& second) {
  // Results from an earlier question do not linger into this one.
  nameResult_.clear();
  parametersResult_.clear();
  // A key the language file lacks keeps the built-in caption.
  const auto apply = [&texts](std::string_view key, auto setCaption) {
    // An empty text counts as missing. Captions are applied on every call, so a changed language
    // shows the next time.
    if (const std::string& text = texts.Text(key); !text.empty()) setCaption(text);
  };
  apply(texts_.captionKey, [this](const std::string& text) { SetCaption(text); });
  apply(texts_.nameKey, [this](const std::string& text) { Label1[0].SetCaption(text); });
  apply(texts_.secondKey, [this](const std::string& text) { Label1[1].SetCaption(text); });
  apply("ok", [this](const std::string& text) { OKButton.SetCaption(text); });
  apply("cancel", [this](const std::string& text) { Command1.SetCaption(text); });
  // The frame and the boxes share the dialog's back colour, and the transparent labels show the
  // frame's.
  SetBackColor(colours.back);
  Frame1.SetBackColor(colours.back);
  for (ui::TextBox* box : {&Text1, &Text2}) {
    box->SetBackColor(colours.back);
    box->SetForeColor(colours.text);
  }
  for (int index : {0, 1}) Label1[index].SetForeColor(colours.label);
  Text1.SetText(name);
  Text2.SetText(second);
  CenterOnScreen();
  ShowModal();
}

void NameDialog::Close(bool confirmed) {
  // Cancel gives empty results, but so does OK with empty boxes, so the results alone do not tell
  // the two apart.
  nameResult_ = confirmed ? Text1.Text() : std::string();
  parametersResult_ = confirmed ? Text2.Text() : std::string();
  // Unloaded, not hidden: the next question loads it afresh.
  Unload();
}

}  // namespace pages
