#pragma once
// The about box: the program's icon, its name and version, the language in
// use and who translated it, with a link to the thanks file. OK is the
// default button, so Enter closes it.
#include <functional>
#include <string>

#include "i18n/language_files.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace app {

class Form1 : public ui::Form {
 public:
  // `openThanks` opens the thanks file; `dialogOpen` is the main window's flag
  // that keeps tray clicks away while the box is open.
  Form1(bool& dialogOpen, std::function<void()> openThanks);

  // Fills the box for the language in use, then shows it modally.
  void ShowAbout(const i18n::AboutBoxTexts& texts);

  ui::PictureBox Image1{*this, "Image1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::ControlArray<ui::Label> Label3{*this, "Label3", {2, 3}};
  ui::Label Label9{*this, "Label9"};
  ui::CommandButton Command1{*this, "Command1"};

 private:
  // The program's icon, at the size of the window's pixels.
  void DrawIcon();

  bool& dialogOpen_;
};

}  // namespace app
