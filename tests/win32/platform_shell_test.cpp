// The shell windows and the display modes behind the tray menu's extras.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/win32_display_modes.h"
#include "platform/win32/win32_shell_windows.h"

namespace {

using platform::ShellWindow;

// EXPECT_FALSE does not stop the test, so the second SetVisible still runs and the task bar is
// shown again even when hiding it failed.
TEST(PlatformShellWindows, TheTaskBarHidesAndComesBack) {
  platform::win32::Win32ShellWindows shell;
  // Wine shows a task bar only in a virtual desktop with its shell on.
  if (!shell.IsVisible(ShellWindow::TaskBar)) GTEST_SKIP() << "this desktop shows no task bar";
  shell.SetVisible(ShellWindow::TaskBar, false);
  EXPECT_FALSE(shell.IsVisible(ShellWindow::TaskBar));
  shell.SetVisible(ShellWindow::TaskBar, true);
  EXPECT_TRUE(shell.IsVisible(ShellWindow::TaskBar));
}

// Switching to the mode already in use calls Change without altering the screen. std::find and the
// final check both compare whole modes, so the current mode must match one listed entry exactly.
TEST(PlatformDisplayModes, TheCurrentModeIsListedAndSwitchingToItSucceeds) {
  platform::win32::Win32DisplayModes display;
  const auto current = display.Current();
  ASSERT_TRUE(current.has_value());
  EXPECT_GT(current->width, 0);
  const auto modes = display.List();
  EXPECT_NE(std::find(modes.begin(), modes.end(), *current), modes.end());
  EXPECT_TRUE(display.Change(*current));
  EXPECT_EQ(display.Current(), current);
}

TEST(PlatformDisplayModes, AModeTheDisplayCannotShowIsRefusedAndNothingChanges) {
  platform::win32::Win32DisplayModes display;
  const auto current = display.Current();
  ASSERT_TRUE(current.has_value());
  // Adding 7 and 3 gives a size no display lists, for example 1031 x 771 from 1024 x 768. Change
  // must fail and leave Current as it was.
  EXPECT_FALSE(display.Change({current->width + 7, current->height + 3, current->bitsPerPixel}));
  EXPECT_EQ(display.Current(), current);
}

}  // namespace
