/*
 * Copies the screen by scaling with a nearest-pixel rule: each target pixel reads the scripted
 * colour of the source point it falls on.
 */
#include "platform/fake/fake_screen.h"

namespace platform::fake {

std::optional<PixelImage> FakeScreen::StretchedCopy(ScreenArea area, int targetWidth, int targetHeight) {
  copies.push_back(area);
  PixelImage image{targetWidth, targetHeight, {}};
  image.pixels.reserve(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
  for (int y = 0; y < targetHeight; ++y) {
    for (int x = 0; x < targetWidth; ++x) {
      const std::uint32_t colour =
          colourAt({area.left + x * area.width / targetWidth, area.top + y * area.height / targetHeight});
      // 0x00BBGGRR to the image's 0x00RRGGBB.
      image.pixels.push_back(((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));
    }
  }
  return image;
}

}  // namespace platform::fake
