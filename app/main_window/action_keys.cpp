// Action keys: Ctrl+Alt with a chosen letter restores the window or frees
// memory, Ctrl+Alt+1 to 4 start the quick runs, from any program. A
// low-level keyboard hook watches the desktop while the option is on.
#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {

void Form5::SwitchActionKeys() {
  if (Options.ActionKeysOn()) {
    // Events arrive as messages of this thread; the hook itself never waits
    // for them. Should the system drop the hook, its key hints go with it.
    actionKeysActive_ = platform_.keyboard.Watch([this](const platform::KeyEvent& event) { ActionKeyEvent(event); },
                                                 [this] {
                                                   actionKeysActive_ = false;
                                                   RefreshOptimizerCaptions();
                                                 });
    RefreshOptimizerCaptions();
    Options.EnableActionKeyControls(true);
  } else if (actionKeysActive_) {
    platform_.keyboard.Unhook();
    actionKeysActive_ = false;
    RefreshOptimizerCaptions();
    Options.EnableActionKeyControls(false);
  }
}

// A box holds nothing but its letter: the typed character is always dropped,
// and a letter becomes the key unless the other box has it.
void Form5::ActionLetterTyped(OptionsPage::ActionLetter which, int& keyAscii) {
  const int code = keyAscii > 96 ? keyAscii - 32 : keyAscii;
  keyAscii = 0;
  const bool restore = which == OptionsPage::ActionLetter::Restore;
  int& key = restore ? settings_.keyHookForRestore : settings_.keyHookForDefrag;
  const int other = restore ? settings_.keyHookForDefrag : settings_.keyHookForRestore;
  if (code < 'A' || code > 'Z' || code == other) return;
  key = code;
  Options.SetLetter(which, static_cast<char>(code));
  RefreshOptimizerCaptions();
}

// Each key event of the desktop, delivered on this thread after the key went
// on to the other programs; a chord acts once.
void Form5::ActionKeyEvent(const platform::KeyEvent& event) {
  // A key still on its way when the lock came up does nothing.
  if (state_.ExitRequested || !form6_ || screenLock_.Locked()) return;
  const auto action = actionKeys_.OnKey(
      event, optimizer::ActionLetters{settings_.keyHookForRestore, settings_.keyHookForDefrag});
  if (!action) return;
  if (*action == optimizer::ActionKey::Restore) {
    form6_->restore_menu.RaiseClick();
  } else if (*action == optimizer::ActionKey::FreeUpNow) {
    form6_->free_up_menu.RaiseClick();
  } else if (const auto quick = optimizer::QuickEntryOf(*action)) {
    form6_->Quick_Defrag_Values_Menu[*quick].RaiseClick();
  }
}

}  // namespace app
