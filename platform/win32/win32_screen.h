#pragma once
// GetCursorPos, GetPixel and StretchBlt on the whole screen's device context.
#include "platform/screen.h"

namespace platform::win32 {

class Win32Screen final : public Screen {
 public:
  std::optional<ScreenPoint> CursorPosition() override;
  std::optional<std::uint32_t> PixelColour(ScreenPoint at) override;
  std::optional<PixelImage> StretchedCopy(ScreenArea area, int targetWidth, int targetHeight) override;
};

}  // namespace platform::win32
