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

}  // namespace

ZoomCopy ZoomCopyFor(int width, int height, int x, int y, int zoom) {
  ZoomCopy copy;
  copy.sourceLeft = x - width / 2 / zoom;
  copy.sourceTop = y - height / 2 / zoom;
  Fit(width, zoom, copy.sourceWidth, copy.targetWidth);
  Fit(height, zoom, copy.sourceHeight, copy.targetHeight);
  return copy;
}

}  // namespace skineditor
