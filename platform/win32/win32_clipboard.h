#pragma once
// The system clipboard: Unicode text out, a bitmap in.
#include "platform/clipboard.h"

namespace platform::win32 {

class Win32Clipboard final : public Clipboard {
 public:
  std::optional<SystemError> PutText(std::string_view text) override;
  std::optional<PixelImage> Picture(int maxPixels) override;
};

}  // namespace platform::win32
