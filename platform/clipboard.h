#pragma once
// The clipboard, as the colour tools use it: text out, a picture in.
#include <optional>
#include <string_view>

#include "platform/pixel_image.h"
#include "platform/system_error.h"

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Empties the clipboard, then puts `text` (UTF-8) on it. The system's
  // reason when it could not (another program holds the clipboard).
  [[nodiscard]] virtual std::optional<SystemError> PutText(std::string_view text) = 0;
  // The picture on the clipboard. Empty when it holds none, or one wider or
  // higher than `maxPixels`.
  virtual std::optional<PixelImage> Picture(int maxPixels) = 0;
};

}  // namespace platform
