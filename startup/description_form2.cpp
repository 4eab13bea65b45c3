#include "startup/description_form2.h"

namespace startup {
namespace {

constexpr int kEnter = 13;

}  // namespace

Description_form2::Description_form2() : ui::Form("Description_form2") {
  SetStyle({.border = ui::BorderStyle::FixedToolWindow, .controlBox = false, .minButton = false,
            .maxButton = false, .showInTaskbar = false});
  Move(0, 0, 5310, 2370);
  SetCaption("Description");
  // Inside the frame, positions count from the frame's corner.
  Frame1.Move(120, 60, 5000, 1380);
  Label1[0].Move(120, 120, 4760, 255);
  Label1[0].SetCaption("Name");
  Text1.Move(120, 375, 4760, 315);
  Label1[1].Move(120, 750, 4760, 255);
  Label1[1].SetCaption("Command");
  Text2.Move(120, 1005, 4760, 315);
  for (ui::TextBox* box : {&Text1, &Text2}) box->SetSelectAllOnFocus(true);
  OKButton.Move(2520, 1530, 1200, 375);
  OKButton.SetCaption("OK");
  OKButton.SetDefault(true);
  Command1.Move(3840, 1530, 1200, 375);
  Command1.SetCaption("Cancel");
  OKButton.OnClick = [this] { Close(true); };
  Command1.OnClick = [this] { Close(false); };
  // Enter in the name box goes on to the command.
  Text1.OnKeyPress = [this](int& keyAscii) {
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    Text2.SetFocus();
  };
  OnActivate = [this] { Text1.SetFocus(); };
}

void Description_form2::Ask(const i18n::LanguageTexts& texts, const std::string& name, const std::string& command) {
  nameResult_.clear();
  parametersResult_.clear();
  // A key the language file lacks keeps the built-in caption.
  const auto apply = [&texts](std::string_view key, auto setCaption) {
    if (const std::string& text = texts.Text(key); !text.empty()) setCaption(text);
  };
  apply("303", [this](const std::string& text) { SetCaption(text); });
  apply("304", [this](const std::string& text) { Label1[0].SetCaption(text); });
  apply("305", [this](const std::string& text) { Label1[1].SetCaption(text); });
  apply("ok", [this](const std::string& text) { OKButton.SetCaption(text); });
  apply("cancel", [this](const std::string& text) { Command1.SetCaption(text); });
  Text1.SetText(name);
  Text2.SetText(command);
  CenterOnScreen();
  ShowModal();
}

void Description_form2::Close(bool confirmed) {
  nameResult_ = confirmed ? Text1.Text() : std::string();
  parametersResult_ = confirmed ? Text2.Text() : std::string();
  Hide();
}

}  // namespace startup
