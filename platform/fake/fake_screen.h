#pragma once
// A screen and a clipboard in memory: tests set the mouse position and the
// colours under it, and read back every copy taken and every text put.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clipboard.h"
#include "platform/screen.h"

namespace platform::fake {

class FakeScreen final : public Screen {
 public:
  std::optional<ScreenPoint> cursor = ScreenPoint{};
  // The colour (0x00BBGGRR) of every screen pixel; black by default.
  std::function<std::uint32_t(ScreenPoint)> colourAt = [](ScreenPoint) { return 0u; };
  // Every area copied, in order.
  std::vector<ScreenArea> copies;

  std::optional<ScreenPoint> CursorPosition() override { return cursor; }
  std::optional<std::uint32_t> PixelColour(ScreenPoint at) override { return colourAt(at); }
  // Each target pixel takes the source pixel it falls on.
  std::optional<PixelImage> StretchedCopy(ScreenArea area, int targetWidth, int targetHeight) override;
};

class FakeClipboard final : public Clipboard {
 public:
  std::optional<std::string> text;
  std::optional<PixelImage> picture;
  int textsPut = 0;
  // Another program holds the clipboard: a text put is refused, as the system says.
  bool held = false;

  std::optional<SystemError> PutText(std::string_view put) override {
    if (held) return SystemError{5, "Access is denied."};
    text = std::string(put);
    ++textsPut;
    return std::nullopt;
  }
  std::optional<PixelImage> Picture(int maxPixels) override {
    if (!picture || picture->width > maxPixels || picture->height > maxPixels) return std::nullopt;
    return picture;
  }
};

}  // namespace platform::fake
