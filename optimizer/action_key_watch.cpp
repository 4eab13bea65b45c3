/*
 * Installs and removes the keyboard hook, passes each key event through ActionKeys, and reports
 * each change of the active flag.
 */
#include "optimizer/action_key_watch.h"

namespace optimizer {

void ActionKeyWatch::Switch(bool on) {
  if (!on) {
    if (active_) keyboard_.Unhook();
    SetActive(false);
    return;
  }
  const bool installed = keyboard_.Watch(
      [this](const platform::KeyEvent& event) {
        if (!OnAction) return;
        const ActionLetters letters = Letters ? Letters() : ActionLetters{};
        if (const auto action = keys_.OnKey(event, letters)) OnAction(*action);
      },
      [this] { SetActive(false); });
  SetActive(installed);
}

void ActionKeyWatch::Close() {
  keys_.Close();
  keyboard_.Unhook();
  // The flag is set directly here, so OnActiveChanged is not called at exit.
  active_ = false;
}

void ActionKeyWatch::SetActive(bool active) {
  const bool changed = active != active_;
  active_ = active;
  if (changed && OnActiveChanged) OnActiveChanged();
}

}  // namespace optimizer
