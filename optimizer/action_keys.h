#pragma once
// The action keys: Left Ctrl + Left Alt with the restore letter, the
// free-memory letter, or 1 to 4 (also on the keypad). A chord acts once, on
// its key going down, and not again until that key has come up: key repeat,
// the release and a second look at the same chord add nothing. What counts is
// the state of the keys, never how quickly they follow one another.
#include <optional>

#include "platform/keyboard.h"

namespace optimizer {

enum class ActionKey { Restore, FreeUpNow, Quick1, Quick2, Quick3, Quick4 };

// The quick entry (0 to 3) an action key starts, or nothing for the others.
std::optional<int> QuickEntryOf(ActionKey key);

// The user's two letters, upper-case codes 65 to 90.
struct ActionLetters {
  int restore = 'R';
  int defrag = 'D';
};

class ActionKeys {
 public:
  // Fed every key event in the order they happened; answers the action to run
  // now, at most once per chord. The right Alt never counts: AltGr, which
  // types "@", "#" or "{" on many keyboards, reports itself as Left Ctrl plus
  // Right Alt.
  std::optional<ActionKey> OnKey(const platform::KeyEvent& event, const ActionLetters& letters);

  // From now on no event answers an action: at exit nothing that was still
  // on its way runs.
  void Close() { closed_ = true; }

 private:
  // The chord key that acted and has not come up since (0: none).
  int spentKey_ = 0;
  bool closed_ = false;
};

}  // namespace optimizer
