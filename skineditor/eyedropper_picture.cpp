#include "skineditor/eyedropper_picture.h"

namespace skineditor {

ui::Canvas EyedropperPicture(ui::Color background) {
  ui::Canvas picture(kEyedropperPixels, kEyedropperPixels, background);
  const ui::Color outline = ui::Rgb(32, 32, 40), glass = ui::Rgb(170, 200, 230), bulb = ui::Rgb(40, 60, 150);
  // The glass tube, outlined, ending in the tip.
  picture.Line(kEyedropperTipX + 2, kEyedropperTipY - 2, 19, 12, outline, 5);
  picture.Line(kEyedropperTipX + 2, kEyedropperTipY - 2, 19, 12, glass, 3);
  picture.Line(kEyedropperTipX, kEyedropperTipY, kEyedropperTipX + 3, kEyedropperTipY - 3, outline, 2);
  // The collar across the tube and the rubber bulb above it.
  picture.Line(15, 10, 21, 16, outline, 3);
  picture.FillRect(20, 4, 28, 12, bulb);
  picture.Line(21, 3, 28, 3, outline);
  picture.Line(29, 4, 29, 11, outline);
  picture.Line(19, 5, 19, 8, outline);
  picture.Line(24, 12, 28, 12, outline);
  return picture;
}

}  // namespace skineditor
