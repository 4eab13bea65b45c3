#pragma once
// The low-level keyboard hook and GetAsyncKeyState.
//
// The hook runs on a thread of its own (KeyboardHookThread). Each event is
// posted to a hidden window of the watching thread, which hands it on when
// that thread reads its messages.
#include <windows.h>

#include "platform/keyboard.h"
#include "platform/win32/handles.h"
#include "platform/win32/keyboard_hook_thread.h"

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
  KeyboardHookThread hookThread_;
  KeyHandler onKey_;
  LostHandler onLost_;
};

}  // namespace platform::win32
