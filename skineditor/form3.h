#pragma once
// The picture window: a picture from a file or the clipboard, and the colour
// number of the point clicked in it.
#include <optional>

#include "controls/tarvel_button.h"
#include "platform/clipboard.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skineditor {

class Form3 final : public ui::Form {
 public:
  explicit Form3(platform::Clipboard& clipboard);

  void Command2_Click();
  void Command4_Click();
  void Command3_Click();
  // Puts Image1 into the box: stretched over all of it when the picture is
  // as wide or as high as the box, else at its own size.
  void ShowPicture();
  void Form_Resize();
  // (x, y) in twips inside the box.
  void Picture1_MouseDown(int x, int y);

  controls::TarvelButton Command2{*this, "Command2"};
  controls::TarvelButton Command4{*this, "Command4"};
  controls::TarvelButton Command3{*this, "Command3"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::PictureBox Picture1{*this, "Picture1"};
  // The loaded picture at its own size; empty when there is none.
  std::optional<ui::Canvas> Image1;

 private:
  platform::Clipboard& clipboard_;
};

}  // namespace skineditor
