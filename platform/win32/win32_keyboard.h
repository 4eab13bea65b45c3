#pragma once
// The low-level keyboard hook and GetAsyncKeyState.
//
// The hook runs on a thread of its own that does nothing but answer it, so no
// work of the program (a sound played to its end, a helper program waited
// for, a memory run) can keep the desktop's keys waiting: Windows silently
// drops a hook that does. Each event is posted to a hidden window of the
// watching thread, which hands it on when that thread reads its messages.
#include <windows.h>

#include <thread>

#include "platform/keyboard.h"
#include "platform/win32/handles.h"

namespace platform::win32 {

class Win32Keyboard final : public Keyboard {
 public:
  Win32Keyboard() = default;
  ~Win32Keyboard() override { Unhook(); }
  Win32Keyboard(const Win32Keyboard&) = delete;
  Win32Keyboard& operator=(const Win32Keyboard&) = delete;

  bool Watch(KeyHandler onKey, LostHandler onLost) override;
  void Unhook() override;
  bool IsDown(int virtualKey) override;

 private:
  static LRESULT CALLBACK ReceiverProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  void Deliver(UINT message, WPARAM wparam, LPARAM lparam);

  UniqueWindow receiver_;  // on the watching thread
  std::thread hookThread_;
  DWORD hookThreadId_ = 0;
  KeyHandler onKey_;
  LostHandler onLost_;
};

}  // namespace platform::win32
