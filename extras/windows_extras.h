#pragma once
// The one-click Windows tweaks of the tray menu, each a thin call into the
// shell, the display or the power calls. The shell windows the program hid or
// disabled are remembered, so that they come back when it ends.
#include <set>

#include "platform/platform.h"

namespace extras {

// The entries of "Windows Tips", by their index in the menu (2 and 5 are
// separators).
enum class WindowTip { HideDesktop = 0, ShowDesktop = 1, HideTaskbar = 3, ShowTaskbar = 4, DisableStart = 6,
                       EnableStart = 7 };
// The entries of "Clean" (5 is a separator).
enum class CleanEntry { MediaPlayer = 0, TypedUrls = 1, RunMenu = 2, FindFiles = 3, Documents = 4, RecycleBin = 6 };
// The entries of "Other".
enum class OtherEntry { MinimizeAll = 0, UndoMinimizeAll = 1 };
// The entries of the shut-down menu, in menu order.
enum class SessionEntry { LogOff, Hibernate, StandBy, Restart, ShutDown, Emergency };

class WindowsExtras {
 public:
  explicit WindowsExtras(platform::Platform& platform) : platform_(platform) {}
  WindowsExtras(const WindowsExtras&) = delete;
  WindowsExtras& operator=(const WindowsExtras&) = delete;

  void Run(WindowTip tip);
  void Run(CleanEntry entry);
  void Run(OtherEntry entry);
  // What the session entry did, for the caller's follow-up (hiding the main
  // window while Windows ends the session).
  struct SessionOutcome {
    bool asked = false;  // the system was asked to end the session
  };
  SessionOutcome Run(SessionEntry entry);

  // Shows and enables again every shell window this program hid or disabled.
  void RestoreShell();

 private:
  platform::Platform& platform_;
  std::set<platform::ShellWindow> hidden_;
  std::set<platform::ShellWindow> disabled_;
};

}  // namespace extras
