#pragma once
// The eyedropper: while the mouse is held on its icon, the colour of the
// screen pixel under the mouse shows in every notation, the magnifier
// follows the mouse, and the release puts the web colour on the clipboard.
#include <memory>

#include "controls/tarvel_button.h"
#include "platform/clipboard.h"
#include "platform/screen.h"
#include "skineditor/frm_zoom.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace skineditor {

class frmColorSpy final : public ui::Form {
 public:
  frmColorSpy(platform::Screen& screen, platform::Clipboard& clipboard);
  ~frmColorSpy() override;

  void picCursor_MouseDown();
  void picCursor_MouseUp();
  void timSpy_Timer();
  // The magnifier while the mouse is held, else null.
  frmZoom* Zoom() { return zoom_ && zoom_->IsLoaded() ? zoom_.get() : nullptr; }

  ui::PictureBox picColor{*this, "picColor"};
  ui::Label Label1{*this, "Label1"};
  ui::TextBox txtRed{*this, "txtRed"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox txtGreen{*this, "txtGreen"};
  ui::Label Label3{*this, "Label3"};
  ui::TextBox txtBlue{*this, "txtBlue"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox txtHTML{*this, "txtHTML"};
  ui::Label Label5{*this, "Label5"};
  ui::TextBox txtColor{*this, "txtColor"};
  controls::TarvelButton TarvelButton1{*this, "TarvelButton1"};
  ui::Frame fraBorder{*this, "fraBorder"};
  ui::Label Label6{fraBorder, "Label6"};
  ui::PictureBox picCursor{fraBorder, "picCursor"};
  ui::Timer timSpy{*this, "timSpy", 1, false};

 private:
  void ShowIcon(bool shown);

  platform::Screen& screen_;
  platform::Clipboard& clipboard_;
  std::unique_ptr<frmZoom> zoom_;
};

}  // namespace skineditor
