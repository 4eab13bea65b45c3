// The tray's control-panel entries and the shortcut entries that follow the
// shortcuts page.
#include <string>

#include "app/main_window/form5.h"
#include "platform/os.h"
#include "tray/shortcuts/control_panel.h"

namespace app {

void Form5::WireTrayShortcuts() {
  tray::Form6& tray = *form6_;
  for (int item = 0; item < tray::kControlPanelItems; ++item) {
    tray.control_panel_items[item].OnClick = [this, item] {
      // The command is worked out on each click, from the item's index, whether the OS major
      // version is 6, and the Windows folder.
      const tray::ProgramCommand command = tray::ControlPanelCommand(
          item, platform::MajorVersion(platform_.os.Version()) == 6, platform_.os.WindowsFolder());
      platform_.launcher.StartProgram(command.program, command.arguments);
    };
  }
  tray.OnShortcutChosen = [this](const std::string& key) { Shortcuts.OpenShortcut(key); };
  // The tray's shortcut entries follow every change on the shortcuts page, and the call below
  // fills them once at wiring.
  Shortcuts.OnShortcutsChanged = [this] { ShowShortcutEntries(); };
  // While the page's dialog is open, OpenTrayMenu returns without opening the menu.
  Shortcuts.OnDialogOpen = [this](bool open) { state_.DialogOpen = open; };
  ShowShortcutEntries();
}

void Form5::ShowShortcutEntries() {
  if (form6_) form6_->ShowShortcutEntries(Shortcuts.TrayEntries());
}

}  // namespace app
