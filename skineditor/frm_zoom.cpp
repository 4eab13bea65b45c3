#include "skineditor/frm_zoom.h"

#include <algorithm>

#include "skineditor/magnifier.h"
#include "ui/app.h"

namespace skineditor {

frmZoom::frmZoom(platform::Screen& screen) : ui::Form("frmZoom"), screen_(screen) {
  SetCaption("Screen Zoom");
  // Shown without taking the keyboard, so the eyedropper's window keeps its
  // active caption while the mouse is held.
  SetStyle({.border = ui::BorderStyle::FixedToolWindow,
            .minButton = false,
            .maxButton = false,
            .showInTaskbar = false,
            .activateOnShow = false});
  picZoom.SetBorder(false);
  picZoom.SetBackColor(0);
  picZoom.Move(0, 0, picZoom.Twips(kBoxPixels), picZoom.Twips(kBoxPixels));
  SetTopMost(true);
  tmrZoom.OnTimer = [this] { tmrZoom_Timer(); };
  OnLoad = [this] {
    // The box and the tool window's frame and title bar, in the screen's
    // bottom-right corner.
    const int width = picZoom.Twips(kBoxPixels + 8), height = picZoom.Twips(kBoxPixels + 28);
    Move(ui::CurrentBackend().ScreenWidth() - width, ui::CurrentBackend().ScreenHeight() - height, width, height);
    last_ = {-100, 0};
    sinceRedrawMs_ = 0;
  };
}

void frmZoom::tmrZoom_Timer() {
  if (WindowState() == ui::WindowState::Minimized) return;
  sinceRedrawMs_ += tmrZoom.Interval();
  const std::optional<platform::ScreenPoint> cursor = screen_.CursorPosition();
  if (!cursor) return;
  // An idle mouse costs one position reading a tick; the picture under it
  // may still change, so it is read again now and then.
  const bool idleLong = sinceRedrawMs_ >= kIdleRedrawMs;
  if (*cursor != last_ || idleLong) {
    Redraw(*cursor);
    if (idleLong) RestackTopMost();
    sinceRedrawMs_ = 0;
  }
  last_ = *cursor;
}

void frmZoom::Redraw(platform::ScreenPoint cursor) {
  ui::Canvas& image = picZoom.Image();
  const ZoomCopy copy = ZoomCopyFor(image.Width(), image.Height(), cursor.x, cursor.y);
  image.Clear(picZoom.BackColor());
  if (const std::optional<platform::PixelImage> shot = screen_.StretchedCopy(
          {copy.sourceLeft, copy.sourceTop, copy.sourceWidth, copy.sourceHeight}, copy.targetWidth,
          copy.targetHeight);
      shot && shot->pixels.size() >= static_cast<std::size_t>(shot->width) * static_cast<std::size_t>(shot->height)) {
    const int rows = std::min(shot->height, image.Height()), columns = std::min(shot->width, image.Width());
    for (int y = 0; y < rows; ++y) {
      const std::uint32_t* from = shot->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(shot->width);
      std::copy(from, from + columns, image.MutablePixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width()));
    }
  }
  DrawZoomGrid(image);
  picZoom.Refresh();
}

}  // namespace skineditor
