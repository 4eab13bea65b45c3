#pragma once
// A low-level keyboard hook that may keep keys from every program: the
// screen lock's way to stop the keys that would switch away from it.
//
// The rule runs on a thread of its own that does nothing else, so however
// busy the program is, the desktop's keys never wait for it and Windows never
// drops the hook for answering late. The rule therefore must be quick, must
// not block, and may only read its argument.
namespace platform {

// One key event as the hook sees it, with the keys that modify it.
struct FilteredKey {
  int virtualKey = 0;
  bool extended = false;  // a key of the extended set (right Ctrl, the Windows keys, ...)
  bool released = false;  // the key came up
  bool altDown = false;   // the system says Alt is held with this key
  bool leftControlDown = false;
  bool rightControlDown = false;
  bool shiftDown = false;
};

// True: the key is swallowed, no program sees it.
using KeyRule = bool (*)(const FilteredKey& key) noexcept;

class KeyFilter {
 public:
  virtual ~KeyFilter() = default;
  // From now on every key event of the desktop passes `rule`. False when the
  // system refused the hook. A second call replaces the rule.
  [[nodiscard]] virtual bool Install(KeyRule rule) = 0;
  // Keys pass freely again.
  virtual void Remove() = 0;
  [[nodiscard]] virtual bool Installed() const = 0;
};

}  // namespace platform
