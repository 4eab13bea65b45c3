#pragma once
// The open-skin dialog: the skin folders under the program's "Skins" folder,
// "Open" and "Cancel". Made once and only hidden between uses.
#include <string>

#include "controls/tarvel_button.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skineditor {

class Form2 final : public ui::Form {
 public:
  explicit Form2(std::string appFolder);

  // Shows the dialog; the chosen folder's full path, or empty when it was
  // cancelled or closed.
  std::string ChooseSkin();

  ui::Label Label1{*this, "Label1"};
  ui::ComboBox Dir1{*this, "Dir1"};
  controls::TarvelButton TarvelButton1{*this, "TarvelButton1"};
  controls::TarvelButton TarvelButton2{*this, "TarvelButton2"};
  // "1" after Open, "0" after Cancel or the close box.
  std::string Result = "0";

 private:
  void Refill();
  std::string appFolder_;
};

}  // namespace skineditor
