#pragma once
// The keyboard of the whole desktop: a low-level hook that sees every key
// event of every program (and always passes it on), and the state of a key.
#include <functional>

namespace platform {

namespace vk {
constexpr int Alt = 18;  // either Alt key
constexpr int LeftControl = 162;
constexpr int RightControl = 163;
}  // namespace vk

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // From now on `onKey` hears the virtual-key code of every key event,
  // presses and releases alike, on the thread that installed the hook. False
  // when the system refuses the hook. A second hook replaces the first.
  virtual bool Hook(std::function<void(int virtualKey)> onKey) = 0;
  virtual void Unhook() = 0;
  // The key is down now, whichever program has the focus.
  virtual bool IsDown(int virtualKey) = 0;
};

}  // namespace platform
