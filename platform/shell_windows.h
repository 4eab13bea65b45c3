#pragma once
// The shell's own windows that the program may hide or disable: the task bar,
// its Start button and the desktop behind every window.

namespace platform {

enum class ShellWindow { TaskBar, StartButton, Desktop };

class ShellWindows {
 public:
  virtual ~ShellWindows() = default;
  virtual bool Exists(ShellWindow window) = 0;
  virtual bool IsVisible(ShellWindow window) = 0;
  virtual bool IsEnabled(ShellWindow window) = 0;
  virtual void SetVisible(ShellWindow window, bool visible) = 0;
  virtual void SetEnabled(ShellWindow window, bool enabled) = 0;
};

}  // namespace platform
