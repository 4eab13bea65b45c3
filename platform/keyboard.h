#pragma once
// The keyboard of the whole desktop: a low-level hook that sees every key
// event of every program (and always passes it on), and the state of a key.
#include <cstdint>
#include <functional>

namespace platform {

namespace vk {
constexpr int LeftControl = 162;
constexpr int RightControl = 163;
constexpr int LeftAlt = 164;
// AltGr reports itself as the left Ctrl together with this key.
constexpr int RightAlt = 165;
}  // namespace vk

// A key's state as the system reports it: the high bit says the key is down
// now; the low bit only says it went down at some time since someone last
// asked, which is no news about now.
constexpr bool KeyStateIsDown(std::uint16_t asyncState) { return (asyncState & 0x8000u) != 0; }

// One key going down (or repeating) or up, with the keys that make a Ctrl+Alt
// chord as they stood at that moment.
struct KeyEvent {
  int virtualKey = 0;
  bool pressed = true;  // false: released
  bool leftControlDown = false;
  bool leftAltDown = false;
  bool rightAltDown = false;
};

class Keyboard {
 public:
  using KeyHandler = std::function<void(const KeyEvent&)>;
  using LostHandler = std::function<void()>;

  virtual ~Keyboard() = default;
  // From now on `onKey` hears every key event of the desktop, presses and
  // releases alike, on the thread that called Watch, in the order they
  // happened. The hook never waits for `onKey`: other programs' keys go on at
  // once however busy that thread is. `onLost` (same thread) says that the
  // hook stopped working after it was installed; no event follows it. False
  // when the system refuses the hook. A second call replaces the first.
  [[nodiscard]] virtual bool Watch(KeyHandler onKey, LostHandler onLost) = 0;
  // Stops the hook; events not yet delivered are dropped.
  virtual void Unhook() = 0;
  // The key is down now, whichever program has the focus.
  [[nodiscard]] virtual bool IsDown(int virtualKey) = 0;
};

}  // namespace platform
