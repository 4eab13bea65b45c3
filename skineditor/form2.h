#pragma once
// The open-skin dialog: the skin folders under the program's "Skins" folder,
// "Open", "Other Folder..." (a skin folder from anywhere, through the
// system's folder picker) and "Cancel". Made once and only hidden between
// uses.
#include <string>

#include "controls/tarvel_button.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skineditor {

class Form2 final : public ui::Form {
 public:
  explicit Form2(std::string appFolder);

  // Shows the dialog over `owner`; the chosen folder's full path, or empty
  // when it was cancelled or closed.
  std::string ChooseSkin(ui::Form& owner);

  ui::Label Label1{*this, "Label1"};
  ui::ComboBox Dir1{*this, "Dir1"};
  controls::TarvelButton TarvelButton1{*this, "TarvelButton1"};
  controls::TarvelButton TarvelButton2{*this, "TarvelButton2"};
  controls::TarvelButton TarvelButton3{*this, "TarvelButton3"};
  // How the dialog was left: Open, "Other Folder...", or Cancel, the close
  // box and the editor's exit.
  enum class Choice { Cancelled, Open, OtherFolder };
  Choice Result = Choice::Cancelled;

 private:
  void Refill();
  std::string appFolder_;
};

// The system's folder picker, opened on the program's "Skins" folder: a skin
// folder from any place; empty when cancelled.
std::string ChooseSkinFolder(ui::Form& owner, const std::string& appFolder);

}  // namespace skineditor
