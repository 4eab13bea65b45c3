#include "skineditor/magnifier.h"

namespace skineditor {
namespace {

// The source length and the stretched length of one direction.
void Fit(int box, int zoom, int& source, int& target) {
  source = box / zoom;
  target = zoom * source;
  if (target < box) {
    ++source;
    target += zoom;
  }
}

// A bar in the checkerboard, aligned to the box and not to the bar, as a
// pattern brush paints.
void CheckerBar(ui::Canvas& image, int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) image.SetPixel(x, y, (x + y) % 2 == 0 ? kGridDark : kGridLight);
}

}  // namespace

ZoomCopy ZoomCopyFor(int width, int height, int x, int y, int zoom) {
  ZoomCopy copy;
  copy.sourceLeft = x - width / 2 / zoom;
  copy.sourceTop = y - height / 2 / zoom;
  Fit(width, zoom, copy.sourceWidth, copy.targetWidth);
  Fit(height, zoom, copy.sourceHeight, copy.targetHeight);
  return copy;
}

void DrawZoomGrid(ui::Canvas& image, int zoom) {
  if (zoom < 3) return;
  const int width = image.Width(), height = image.Height();
  for (int x = 0; x <= width; x += zoom) CheckerBar(image, x, 0, 1, height);
  for (int y = 0; y <= height; y += zoom) CheckerBar(image, 0, y, width, 1);
  // The square is measured from the middle of the height in both directions.
  const int m = height / 2;
  CheckerBar(image, m - 9, m - 9, 18, 5);
  CheckerBar(image, m - 9, m - 9, 5, 18);
  CheckerBar(image, m - 9, m + 6, 18, 5);
  CheckerBar(image, m + 6, m - 9, 5, 18);
}

}  // namespace skineditor
