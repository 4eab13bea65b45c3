// The screen-saver list: the system folder's savers, then the Windows
// folder's, each by the name it gives itself or else by its file name.
#include "extras/screen_saver_list.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_shell.h"

namespace {

using extras::ScreenSaverEntry;

TEST(ScreenSaverListTest, NamesComeFromTheFilesOrElseFromTheirFileNames) {
  platform::fake::FakeShellExtras shell;
  shell.folders["C:\\windows\\system32\\"] = {"ssmystify.scr", "blank.scr", "spaces.scr"};
  shell.folders["C:\\windows\\"] = {"old.scr"};
  shell.titles["C:\\windows\\system32\\ssmystify.scr"] = "Mystify";
  shell.titles["C:\\windows\\system32\\spaces.scr"] = "   ";
  shell.titles["C:\\windows\\old.scr"] = "Two\nlines";

  EXPECT_EQ(extras::ListScreenSavers(shell, "C:\\windows\\system32\\", "C:\\windows\\"),
            (std::vector<ScreenSaverEntry>{{"Mystify", "C:\\windows\\system32\\ssmystify.scr"},
                                           {"blank.scr", "C:\\windows\\system32\\blank.scr"},
                                           {"spaces.scr", "C:\\windows\\system32\\spaces.scr"},
                                           {"Two\r\nlines", "C:\\windows\\old.scr"}}));
}

TEST(ScreenSaverListTest, EmptyFoldersListNothing) {
  platform::fake::FakeShellExtras shell;
  EXPECT_TRUE(extras::ListScreenSavers(shell, "C:\\windows\\system32\\", "C:\\windows\\").empty());
}

}  // namespace
