// The help menu (the help index, the update check, the maker's pages) and
// the tray's control-panel and shortcut entries.
#include <string>

#include "app/main_window/form5.h"
#include "common/debug_log.h"
#include "platform/os.h"
#include "tray/shortcuts/control_panel.h"

namespace app {

void Form5::WireHelpMenu() {
  // The shell tells the user itself when no program opens the page.
  help_file_menu.OnClick = [this] {
    common::Traced(platform_.os.ShellOpen(platform_.os.AppFolder() + "\\Help\\contents.html"), "opening the help index");
  };
  Find_update_menu.OnClick = [this] { updateCheck_.CheckForUpdate(); };
  updateCheck_.OnUserWaiting = [this](bool waiting) { Find_update_menu.SetEnabled(!waiting); };
  get_more_slins_menu.OnClick = [this] { updateCheck_.OpenSkinsPage(); };
  home_page_menu.OnClick = [this] { updateCheck_.OpenHomePage(); };
}

void Form5::WireTrayShortcuts() {
  tray::Form6& tray = *form6_;
  for (int item = 0; item < tray::kControlPanelItems; ++item) {
    tray.control_panel_items[item].OnClick = [this, item] {
      const tray::ProgramCommand command = tray::ControlPanelCommand(
          item, platform::MajorVersion(platform_.os.Version()) == 6, platform_.os.WindowsFolder());
      platform_.launcher.StartProgram(command.program, command.arguments);
    };
  }
  tray.OnShortcutChosen = [this](const std::string& key) { Shortcuts.OpenShortcut(key); };
  Shortcuts.OnShortcutsChanged = [this] { ShowShortcutEntries(); };
  Shortcuts.OnDialogOpen = [this](bool open) { state_.DialogOpen = open; };
  ShowShortcutEntries();
}

void Form5::ShowShortcutEntries() {
  if (form6_) form6_->ShowShortcutEntries(Shortcuts.TrayEntries());
}

}  // namespace app
