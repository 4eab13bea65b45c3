// Action keys: Ctrl+Alt with a chosen letter restores the window or frees
// memory, Ctrl+Alt+1 to 4 start the quick runs, from any program, while the
// option is on.
#include "app/main_window/form5.h"

namespace app {

void Form5::SwitchActionKeys() {
  const bool on = Options.ActionKeysOn();
  actionKeys_.Switch(on);
  // A hook the system refused leaves the letters usable: the user may try again.
  Options.EnableActionKeyControls(on);
}

// A chord acts as its tray menu entry would.
void Form5::ActionKeyPressed(optimizer::ActionKey key) {
  // A key still on its way when the lock came up does nothing.
  if (state_.ExitRequested || !form6_ || screenLock_.Locked()) return;
  if (key == optimizer::ActionKey::Restore) {
    form6_->restore_menu.RaiseClick();
  } else if (key == optimizer::ActionKey::FreeUpNow) {
    form6_->free_up_menu.RaiseClick();
  } else if (const auto quick = optimizer::QuickEntryOf(key)) {
    form6_->Quick_Defrag_Values_Menu[*quick].RaiseClick();
  }
}

}  // namespace app
