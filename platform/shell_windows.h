#pragma once
// The shell's own windows: the task bar, its Start button and the desktop,
// which some features hide or switch off for a while.
namespace platform {

enum class ShellWindow { TaskBar, StartButton, Desktop };

class ShellWindows {
 public:
  virtual ~ShellWindows() = default;
  [[nodiscard]] virtual bool Exists(ShellWindow window) = 0;
  [[nodiscard]] virtual bool IsVisible(ShellWindow window) = 0;
  [[nodiscard]] virtual bool IsEnabled(ShellWindow window) = 0;
  virtual void SetVisible(ShellWindow window, bool visible) = 0;
  virtual void SetEnabled(ShellWindow window, bool enabled) = 0;
};

}  // namespace platform
