#pragma once
// The action keys while they are on: a low-level keyboard hook watches the
// desktop, and each chord of the user's letters or digits becomes one action.
// Events arrive as messages of this thread after the key went on to the other
// programs; the hook itself never waits for them.
#include <functional>

#include "optimizer/action_keys.h"
#include "platform/keyboard.h"

namespace optimizer {

class ActionKeyWatch {
 public:
  explicit ActionKeyWatch(platform::Keyboard& keyboard) : keyboard_(keyboard) {}
  ActionKeyWatch(const ActionKeyWatch&) = delete;
  ActionKeyWatch& operator=(const ActionKeyWatch&) = delete;

  // Installs or removes the hook. Switching on may fail: the system may
  // refuse the hook, and may drop it later; Active tells.
  void Switch(bool on);
  bool Active() const { return active_; }
  // At exit: the hook goes, and no event still on its way acts any more.
  void Close();

  // The letters the chords use, read at each key.
  std::function<ActionLetters()> Letters;
  std::function<void(ActionKey)> OnAction;
  // Active changed: switched, or the system dropped the hook.
  std::function<void()> OnActiveChanged;

 private:
  void SetActive(bool active);

  platform::Keyboard& keyboard_;
  ActionKeys keys_;
  bool active_ = false;
};

}  // namespace optimizer
