#pragma once
// The colour converter: a colour number, its red/green/blue parts and its
// web notation, each one set from the others.
#include <functional>

#include "controls/tarvel_button.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skineditor {

class Form4 final : public ui::Form {
 public:
  Form4();

  // The decimal field changed.
  void txtColor_Change();
  // Red, green or blue changed.
  void RgbChanged();
  // The two "Set" buttons.
  void SetHex();
  void SetRgb();

  ui::Frame fraColorInfo{*this, "fraColorInfo"};
  ui::PictureBox CurColor{fraColorInfo, "CurColor"};
  ui::Label Label1{fraColorInfo, "Label1"};
  ui::TextBox txtRed{fraColorInfo, "txtRed"};
  ui::TextBox txtGreen{fraColorInfo, "txtGreen"};
  ui::TextBox txtBlue{fraColorInfo, "txtBlue"};
  controls::TarvelButton TarvelButton3{fraColorInfo, "TarvelButton3"};
  ui::Label Label2{fraColorInfo, "Label2"};
  ui::TextBox txtHTML{fraColorInfo, "txtHTML"};
  controls::TarvelButton TarvelButton2{fraColorInfo, "TarvelButton2"};
  ui::Label Label3{fraColorInfo, "Label3"};
  ui::TextBox txtColor{fraColorInfo, "txtColor"};
  controls::TarvelButton TarvelButton1{fraColorInfo, "TarvelButton1"};

  // Puts text on the clipboard; the program passes the system's.
  std::function<void(const std::string&)> CopyText;

 private:
  void ShowColour(ui::Color colour);
  bool updating_ = false;
};

}  // namespace skineditor
