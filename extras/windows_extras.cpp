#include "extras/windows_extras.h"

#include <array>
#include <string_view>

#include "common/debug_log.h"

namespace extras {
namespace {

using platform::ShellWindow;

struct TipAction {
  WindowTip tip;
  ShellWindow window;
  bool visibility;  // shows or hides, else enables or disables
  bool on;
};
constexpr TipAction kTipActions[] = {
    {WindowTip::HideDesktop, ShellWindow::Desktop, true, false},
    {WindowTip::ShowDesktop, ShellWindow::Desktop, true, true},
    {WindowTip::HideTaskbar, ShellWindow::TaskBar, true, false},
    {WindowTip::ShowTaskbar, ShellWindow::TaskBar, true, true},
    {WindowTip::DisableStart, ShellWindow::StartButton, false, false},
    {WindowTip::EnableStart, ShellWindow::StartButton, false, true},
};

// The recent lists kept in the user's registry, deleted in this order.
struct CleanKeys {
  CleanEntry entry;
  std::array<std::string_view, 3> keys;
};
constexpr CleanKeys kCleanKeys[] = {
    {CleanEntry::MediaPlayer, {"Software\\Microsoft\\MediaPlayer\\Player\\RecentFileList"}},
    {CleanEntry::TypedUrls, {"Software\\Microsoft\\Internet Explorer\\TypedURLs"}},
    {CleanEntry::RunMenu, {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU"}},
    {CleanEntry::FindFiles,
     {"Software\\Microsoft\\Search Assistant\\ACMru\\5603", "Software\\Microsoft\\Search Assistant\\ACMru\\5604",
      "Software\\Microsoft\\Internet Explorer\\Explorer Bars\\{C4EE31F3-4768-11D2-BE5C-00A0C9A83DA1}\\FilesNamedMRU"}},
};

constexpr int kWindowsKey = 91;
constexpr int kKeyD = 68, kKeyM = 77;

struct SessionAction {
  SessionEntry entry;
  bool privilege;
  enum class Call { EndSession, Suspend } call;
  platform::SessionEnd how;  // for EndSession
  bool hibernate;            // for Suspend
};
constexpr SessionAction kSessionActions[] = {
    {SessionEntry::LogOff, false, SessionAction::Call::EndSession, platform::SessionEnd::LogOff, false},
    {SessionEntry::Hibernate, true, SessionAction::Call::Suspend, {}, true},
    {SessionEntry::StandBy, true, SessionAction::Call::Suspend, {}, false},
    {SessionEntry::Restart, true, SessionAction::Call::EndSession, platform::SessionEnd::Restart, false},
    {SessionEntry::ShutDown, true, SessionAction::Call::EndSession, platform::SessionEnd::ShutDown, false},
    {SessionEntry::Emergency, true, SessionAction::Call::EndSession, platform::SessionEnd::ForcedPowerOff, false},
};

}  // namespace

void WindowsExtras::Run(WindowTip tip) {
  for (const TipAction& action : kTipActions) {
    if (action.tip != tip) continue;
    std::set<ShellWindow>& changed = action.visibility ? hidden_ : disabled_;
    if (action.on) {
      changed.erase(action.window);
    } else if (platform_.shell.Exists(action.window) &&
               (action.visibility ? platform_.shell.IsVisible(action.window)
                                  : platform_.shell.IsEnabled(action.window))) {
      // Only what this program took away is given back at exit.
      changed.insert(action.window);
    }
    if (action.visibility) {
      platform_.shell.SetVisible(action.window, action.on);
    } else {
      platform_.shell.SetEnabled(action.window, action.on);
    }
  }
}

void WindowsExtras::Run(CleanEntry entry) {
  if (entry == CleanEntry::Documents) {
    platform_.extras.ClearRecentDocuments();
  } else if (entry == CleanEntry::RecycleBin) {
    platform_.extras.EmptyRecycleBin();
  }
  for (const CleanKeys& clean : kCleanKeys) {
    if (clean.entry != entry) continue;
    for (std::string_view key : clean.keys) {
      // A key that is not there (no history of that kind) is clean already.
      if (!key.empty()) static_cast<void>(platform_.extras.DeleteUserKey(key));
    }
  }
}

void WindowsExtras::Run(OtherEntry entry) {
  // The letter and the Windows key are released too: a key left down would
  // turn the user's next typing into Windows-key shortcuts.
  const int letter = entry == OtherEntry::MinimizeAll ? kKeyD : kKeyM;
  const platform::KeyStroke strokes[] = {{kWindowsKey, true}, {letter, true}, {letter, false}, {kWindowsKey, false}};
  platform_.extras.SendKeys(strokes);
}

WindowsExtras::SessionOutcome WindowsExtras::Run(SessionEntry entry) {
  SessionOutcome outcome;
  for (const SessionAction& action : kSessionActions) {
    if (action.entry != entry) continue;
    // Refused (no right, a program that will not end), the session simply
    // goes on, as the system leaves it.
    if (action.privilege) common::Traced(platform_.power.EnableShutdownPrivilege(), "enabling the shutdown privilege");
    if (action.call == SessionAction::Call::Suspend) {
      common::Traced(platform_.power.Suspend(action.hibernate), "suspending");
    } else {
      common::Traced(platform_.power.EndSession(action.how), "ending the session");
      outcome.asked = true;
    }
  }
  return outcome;
}

void WindowsExtras::RestoreShell() {
  for (ShellWindow window : hidden_) platform_.shell.SetVisible(window, true);
  for (ShellWindow window : disabled_) platform_.shell.SetEnabled(window, true);
  hidden_.clear();
  disabled_.clear();
}

}  // namespace extras
