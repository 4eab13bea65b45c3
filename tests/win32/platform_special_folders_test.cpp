// The shell's special folders by CSIDL, as the special-folders page lists them.
#include <gtest/gtest.h>

#include <string>

#include "common/ascii.h"
#include "platform/win32/win32_os.h"
#include "platform/win32/win32_shell.h"

namespace {

// Drops one trailing backslash, so "C:\Windows\" becomes "C:\Windows" and "C:\" becomes "C:". An
// empty path is returned unchanged.
std::string WithoutTrailingBackslash(std::string path) {
  if (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

// The shell's path is compared without a trailing backslash, and case is ignored, so the same
// folder spelled in different case still matches.
TEST(PlatformSpecialFolders, TheWindowsAndSystemFoldersAreThoseTheSystemNames) {
  platform::win32::Win32Shell shell;
  platform::win32::Win32Os os;
  constexpr int kWindows = 36, kSystem = 37;
  EXPECT_TRUE(common::EqualsIgnoringCase(shell.SpecialFolderPath(kWindows), WithoutTrailingBackslash(os.WindowsFolder())))
      << shell.SpecialFolderPath(kWindows);
  EXPECT_TRUE(common::EqualsIgnoringCase(shell.SpecialFolderPath(kSystem), WithoutTrailingBackslash(os.SystemFolder())))
      << shell.SpecialFolderPath(kSystem);
}

// A number the shell does not answer gives an empty string rather than an error.
TEST(PlatformSpecialFolders, AnUnknownNumberHasNoPath) {
  platform::win32::Win32Shell shell;
  EXPECT_EQ(shell.SpecialFolderPath(0x7E), "");
}

}  // namespace
