#pragma once
// What the magnifier copies: the screen rectangle around the cursor that,
// stretched by the zoom, fills the magnifier's box; and the grid it draws
// over the copy.
#include "ui/canvas.h"

namespace skineditor {

inline constexpr int kZoom = 10;

struct ZoomCopy {
  int sourceLeft = 0, sourceTop = 0, sourceWidth = 0, sourceHeight = 0;  // screen pixels
  int targetWidth = 0, targetHeight = 0;                                  // box pixels
  bool operator==(const ZoomCopy&) const = default;
};

// For a box of `width` x `height` pixels and the cursor at (x, y). When the
// zoomed source falls short of the box, one more source pixel is taken so
// the box is filled to its edge.
ZoomCopy ZoomCopyFor(int width, int height, int x, int y, int zoom = kZoom);

// The two greys of the grid's one-pixel checkerboard; the first one at the
// box's top-left pixel.
inline constexpr ui::Color kGridDark = 8421504, kGridLight = 12632256;

// A checkerboard line between every two magnified pixels, and a hollow
// square around the one in the middle, so the pixel under the cursor stands
// out. Only a zoom of 3 or more leaves room for the lines.
void DrawZoomGrid(ui::Canvas& image, int zoom = kZoom);

}  // namespace skineditor
