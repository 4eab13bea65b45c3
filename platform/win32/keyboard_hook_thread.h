#pragma once
// A low-level keyboard hook answered by a thread of its own, which does
// nothing but answer it: no work of the program (a sound played to its end, a
// helper program waited for, a memory run) can keep the desktop's keys
// waiting, and Windows silently drops a hook that does.
//
// Windows also drops a hook whose answer came later than its time limit
// (LowLevelHooksTimeout, a few hundred milliseconds) without telling anyone.
// A hook procedure calls ReinstallIfLate with each event; a late one puts the
// hook back at once, which costs nothing when it was still installed.
#include <windows.h>

#include <functional>
#include <thread>

namespace platform::win32 {

class KeyboardHookThread {
 public:
  // How the hook is put back. A hook that only reports keys goes off first,
  // so that no event is reported twice; a hook that swallows keys keeps the
  // old one until the new one is in, so that no key slips past in between.
  enum class Reinstall { OldFirst, NewFirst };

  struct Options {
    Reinstall reinstall = Reinstall::OldFirst;
    // Runs on the hook thread before the hook is installed.
    std::function<void()> onThreadStart;
    // Runs on the hook thread when the hook is gone and could not be put
    // back; the thread then ends.
    std::function<void()> onLost;
  };

  KeyboardHookThread() = default;
  ~KeyboardHookThread() { Stop(); }
  KeyboardHookThread(const KeyboardHookThread&) = delete;
  KeyboardHookThread& operator=(const KeyboardHookThread&) = delete;

  // Starts the thread and installs the procedure on it; false when either
  // failed, and then nothing runs.
  bool Start(HOOKPROC procedure, Options options);
  // Removes the hook and ends the thread; a thread that already ended joins.
  void Stop();
  bool Running() const { return thread_.joinable(); }

  // Called by a hook procedure, on the hook thread, with each event.
  static void ReinstallIfLate(const KBDLLHOOKSTRUCT& event);

 private:
  std::thread thread_;
  DWORD threadId_ = 0;
};

}  // namespace platform::win32
