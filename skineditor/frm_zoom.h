#pragma once
// The magnifier beside the eyedropper: the screen around the mouse, ten
// times enlarged, with a grid between the pixels and a square around the one
// under the mouse.
#include "platform/screen.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace skineditor {

class frmZoom final : public ui::Form {
 public:
  explicit frmZoom(platform::Screen& screen);

  static constexpr int kBoxPixels = 150;

  // A redraw waits for the mouse to move, or this long.
  static constexpr int kIdleRedrawMs = 250;

  void tmrZoom_Timer();
  // The box shows the screen around `cursor`.
  void Redraw(platform::ScreenPoint cursor);

  ui::PictureBox picZoom{*this, "picZoom"};
  ui::Timer tmrZoom{*this, "tmrZoom", 50, true};

 private:
  platform::Screen& screen_;
  platform::ScreenPoint last_{-100, 0};
  int sinceRedrawMs_ = 0;
};

}  // namespace skineditor
