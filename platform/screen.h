#pragma once
// What the screen shows, read for the colour picker and its magnifier: the
// mouse position, the colour of one pixel and a stretched copy of an area.
#include <cstdint>
#include <optional>

#include "platform/pixel_image.h"

namespace platform {

// Screen pixels, the primary monitor's top-left corner at 0, 0.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

struct ScreenArea {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ScreenArea&) const = default;
};

class Screen {
 public:
  virtual ~Screen() = default;
  // Empty when the system does not say (another desktop is active).
  virtual std::optional<ScreenPoint> CursorPosition() = 0;
  // The colour (0x00BBGGRR) of the pixel; empty off the screen or when the
  // screen cannot be read.
  virtual std::optional<std::uint32_t> PixelColour(ScreenPoint at) = 0;
  // `area` stretched to targetWidth x targetHeight pixels; what lies off the
  // screen comes out black. Empty when the screen cannot be read.
  virtual std::optional<PixelImage> StretchedCopy(ScreenArea area, int targetWidth, int targetHeight) = 0;
};

}  // namespace platform
