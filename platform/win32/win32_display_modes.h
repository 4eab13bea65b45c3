#pragma once
// The primary display's modes through the display-settings calls.
#include "platform/display_modes.h"

namespace platform::win32 {

class Win32DisplayModes final : public DisplayModes {
 public:
  std::vector<DisplayMode> List() override;
  std::optional<DisplayMode> Current() override;
  bool Change(const DisplayMode& mode) override;
};

}  // namespace platform::win32
