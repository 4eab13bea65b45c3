#pragma once
// The task bar, its Start button and the desktop, found by their classes.
#include "platform/shell_windows.h"

namespace platform::win32 {

class Win32ShellWindows final : public ShellWindows {
 public:
  bool Exists(ShellWindow window) override;
  bool IsVisible(ShellWindow window) override;
  bool IsEnabled(ShellWindow window) override;
  void SetVisible(ShellWindow window, bool visible) override;
  void SetEnabled(ShellWindow window, bool enabled) override;
};

}  // namespace platform::win32
