#pragma once
// What the magnifier copies: the screen rectangle around the cursor that,
// stretched by the zoom, fills the magnifier's box.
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

}  // namespace skineditor
