// The Windows extras: each entry's call, and the shell windows coming back
// at exit.
#include "extras/windows_extras.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace {

using extras::CleanEntry;
using extras::OtherEntry;
using extras::SessionEntry;
using extras::WindowTip;
using platform::ShellWindow;
using Call = platform::fake::FakeShellWindows::Call;

// The members must stay in this order: `bundle` is built from `machine`, and `extras` is built
// from `bundle`, following declaration order.
class WindowsExtrasTest : public testing::Test {
 protected:
  platform::fake::FakeMachine machine;
  platform::Platform bundle = machine.AsPlatform();
  extras::WindowsExtras extras{bundle};
};

// In these cases the first flag separates visibility calls (desktop, taskbar) from enable calls
// (start button), and the second flag is the state requested.
TEST_F(WindowsExtrasTest, TipsHideShowDisableAndEnableTheirShellWindow) {
  const struct {
    WindowTip tip;
    Call call;
  } cases[] = {
      {WindowTip::HideDesktop, {ShellWindow::Desktop, true, false}},
      {WindowTip::ShowDesktop, {ShellWindow::Desktop, true, true}},
      {WindowTip::HideTaskbar, {ShellWindow::TaskBar, true, false}},
      {WindowTip::ShowTaskbar, {ShellWindow::TaskBar, true, true}},
      {WindowTip::DisableStart, {ShellWindow::StartButton, false, false}},
      {WindowTip::EnableStart, {ShellWindow::StartButton, false, true}},
  };
  for (const auto& c : cases) {
    machine.shell.calls.clear();
    extras.Run(c.tip);
    EXPECT_EQ(machine.shell.calls, std::vector<Call>{c.call}) << static_cast<int>(c.tip);
  }
}

// The log is cleared before each case, so each entry must make exactly its own calls in this
// order; FindFiles deletes three keys.
TEST_F(WindowsExtrasTest, CleaningEntriesDeleteTheirKeysInOrder) {
  const struct {
    CleanEntry entry;
    std::vector<std::string> calls;
  } cases[] = {
      {CleanEntry::MediaPlayer, {"DeleteUserKey(Software\\Microsoft\\MediaPlayer\\Player\\RecentFileList)"}},
      {CleanEntry::TypedUrls, {"DeleteUserKey(Software\\Microsoft\\Internet Explorer\\TypedURLs)"}},
      {CleanEntry::RunMenu, {"DeleteUserKey(Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU)"}},
      {CleanEntry::FindFiles,
       {"DeleteUserKey(Software\\Microsoft\\Search Assistant\\ACMru\\5603)",
        "DeleteUserKey(Software\\Microsoft\\Search Assistant\\ACMru\\5604)",
        "DeleteUserKey(Software\\Microsoft\\Internet Explorer\\Explorer "
        "Bars\\{C4EE31F3-4768-11D2-BE5C-00A0C9A83DA1}\\FilesNamedMRU)"}},
      {CleanEntry::Documents, {"ClearRecentDocuments()"}},
      {CleanEntry::RecycleBin, {"EmptyRecycleBin()"}},
  };
  for (const auto& c : cases) {
    machine.extras.calls.clear();
    extras.Run(c.entry);
    EXPECT_EQ(machine.extras.calls, c.calls) << static_cast<int>(c.entry);
  }
}

// The first key is held while the second is pressed and released, then the first is released, so
// no key is left down.
TEST_F(WindowsExtrasTest, MinimizeAllReleasesEveryKeyItPressed) {
  using platform::KeyStroke;
  extras.Run(OtherEntry::MinimizeAll);
  EXPECT_EQ(machine.extras.keys, (std::vector<KeyStroke>{{91, true}, {68, true}, {68, false}, {91, false}}));
  machine.extras.keys.clear();
  extras.Run(OtherEntry::UndoMinimizeAll);
  EXPECT_EQ(machine.extras.keys, (std::vector<KeyStroke>{{91, true}, {77, true}, {77, false}, {91, false}}));
}

// LogOff skips the privilege step. Every other entry takes the privilege before its call. `asked`
// is false only for the two suspends.
TEST_F(WindowsExtrasTest, SessionEntriesTakeThePrivilegeWhereNeededAndMakeTheirCall) {
  const struct {
    SessionEntry entry;
    std::vector<std::string> calls;
    bool asked;
  } cases[] = {
      {SessionEntry::LogOff, {"EndSession(0)"}, true},
      {SessionEntry::Hibernate, {"Privilege", "Suspend(hibernate)"}, false},
      {SessionEntry::StandBy, {"Privilege", "Suspend(standby)"}, false},
      {SessionEntry::Restart, {"Privilege", "EndSession(1)"}, true},
      {SessionEntry::ShutDown, {"Privilege", "EndSession(2)"}, true},
      {SessionEntry::Emergency, {"Privilege", "EndSession(3)"}, true},
  };
  for (const auto& c : cases) {
    machine.power.calls.clear();
    EXPECT_EQ(extras.Run(c.entry).asked, c.asked) << static_cast<int>(c.entry);
    EXPECT_EQ(machine.power.calls, c.calls) << static_cast<int>(c.entry);
  }
}

// Hiding the desktop while it is already hidden records nothing to undo. RestoreShell then
// restores the taskbar first and the start button second.
TEST_F(WindowsExtrasTest, ExitGivesBackOnlyWhatTheProgramTookAway) {
  // The desktop was hidden before the program ran: it stays hidden.
  machine.shell.windows[ShellWindow::Desktop].visible = false;
  extras.Run(WindowTip::HideDesktop);
  extras.Run(WindowTip::HideTaskbar);
  extras.Run(WindowTip::DisableStart);
  machine.shell.calls.clear();

  extras.RestoreShell();
  EXPECT_TRUE(machine.shell.windows[ShellWindow::TaskBar].visible);
  EXPECT_TRUE(machine.shell.windows[ShellWindow::StartButton].enabled);
  EXPECT_FALSE(machine.shell.windows[ShellWindow::Desktop].visible);
  EXPECT_EQ(machine.shell.calls, (std::vector<Call>{{ShellWindow::TaskBar, true, true},
                                                    {ShellWindow::StartButton, false, true}}));
}

// Showing the taskbar again cancels the pending restore, so exit makes no call at all.
TEST_F(WindowsExtrasTest, WindowsShownAgainByTheUserAreNotTouchedAtExit) {
  extras.Run(WindowTip::HideTaskbar);
  extras.Run(WindowTip::ShowTaskbar);
  machine.shell.calls.clear();
  extras.RestoreShell();
  EXPECT_TRUE(machine.shell.calls.empty());
}

}  // namespace
