// Action keys: Ctrl+Alt with a chosen letter restores the window or frees
// memory, Ctrl+Alt+1 to 4 start the quick runs, from any program. A
// low-level keyboard hook watches the desktop while the option is on.
#include <initializer_list>
#include <string>

#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {
namespace {

constexpr int kFirstDigit = '1';
constexpr int kFirstKeypadDigit = 97;  // keypad 1

}  // namespace

void Form5::SwitchActionKeys() {
  if (Options.Check4[4].Value() == 1) {
    actionKeysActive_ = platform_.keyboard.Hook([this](int virtualKey) { ActionKeyEvent(virtualKey); });
    RefreshOptimizerCaptions();
    EnableActionKeyControls(true);
  } else if (actionKeysActive_) {
    platform_.keyboard.Unhook();
    actionKeysActive_ = false;
    RefreshOptimizerCaptions();
    EnableActionKeyControls(false);
  }
}

void Form5::EnableActionKeyControls(bool enabled) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Options.Text5, &Options.Text9, &Options.Label250, &Options.Label9, &Options.Label350[0],
                                                                  &Options.Label350[1]}) {
    control->SetEnabled(enabled);
  }
}

// A box holds nothing but its letter: the typed character is always dropped,
// and a letter becomes the key unless the other box has it.
void Form5::ActionLetterTyped(ui::TextBox& box, int& keyAscii) {
  const int code = keyAscii > 96 ? keyAscii - 32 : keyAscii;
  keyAscii = 0;
  const bool restore = &box == &Options.Text5;
  int& key = restore ? settings_.keyHookForRestore : settings_.keyHookForDefrag;
  const int other = restore ? settings_.keyHookForDefrag : settings_.keyHookForRestore;
  if (code < 'A' || code > 'Z' || code == other) return;
  key = code;
  box.SetText(std::string(1, static_cast<char>(code)));
  RefreshOptimizerCaptions();
}

// Runs inside the hook, which must return quickly (Windows drops a hook that
// keeps it waiting): the action is posted and runs once the key has gone on
// to the other programs. Presses and releases both count, so a chord's
// release (or a key's auto-repeat) finds its action still pending and adds
// no second one.
void Form5::ActionKeyEvent(int virtualKey) {
  if (actionKeyPending_ || !form6_) return;
  if (!platform_.keyboard.IsDown(platform::vk::LeftControl) || !platform_.keyboard.IsDown(platform::vk::Alt)) return;
  ui::MenuItem* entry = nullptr;
  if (virtualKey == settings_.keyHookForRestore) {
    entry = &form6_->restore_menu;
  } else if (virtualKey == settings_.keyHookForDefrag) {
    entry = &form6_->free_up_menu;
  } else {
    for (int i = 0; i < tray::Form6::kQuickEntries; ++i) {
      if (virtualKey == kFirstDigit + i || virtualKey == kFirstKeypadDigit + i) {
        entry = &form6_->Quick_Defrag_Values_Menu[i];
      }
    }
  }
  if (!entry) return;
  actionKeyPending_ = true;
  ui::CurrentBackend().Post([this, entry] {
    entry->RaiseClick();
    actionKeyPending_ = false;
  });
}

}  // namespace app
