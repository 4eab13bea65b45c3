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
  Frame1.Move(120, 60, 5000, 1320);
  Label1[0].Move(120, 180, 4760, 255);
  Label1[0].SetCaption("Name");
  Text1.Move(120, 435, 4760, 315);
  Label1[1].Move(120, 780, 4760, 255);
  Label1[1].SetCaption("Command");
  Text2.Move(120, 1035, 4760, 315);
  for (ui::TextBox* box : {&Text1, &Text2}) box->SetSelectAllOnFocus(true);
  OKButton.Move(2520, 1500, 1200, 375);
  OKButton.SetCaption("OK");
  OKButton.SetDefault(true);
  Command1.Move(3840, 1500, 1200, 375);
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

void Description_form2::Ask(const std::string& caption, const std::string& nameLabel,
                            const std::string& commandLabel, const std::string& name, const std::string& command) {
  nameResult_.clear();
  parametersResult_.clear();
  if (!caption.empty()) SetCaption(caption);
  if (!nameLabel.empty()) Label1[0].SetCaption(nameLabel);
  if (!commandLabel.empty()) Label1[1].SetCaption(commandLabel);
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
