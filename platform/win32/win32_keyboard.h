#pragma once
// The low-level keyboard hook (one per process: the hook procedure has no
// context of its own) and GetAsyncKeyState.
#include <windows.h>

#include "platform/keyboard.h"

namespace platform::win32 {

class Win32Keyboard final : public Keyboard {
 public:
  Win32Keyboard() = default;
  ~Win32Keyboard() override { Unhook(); }
  Win32Keyboard(const Win32Keyboard&) = delete;
  Win32Keyboard& operator=(const Win32Keyboard&) = delete;

  bool Hook(std::function<void(int virtualKey)> onKey) override;
  void Unhook() override;
  bool IsDown(int virtualKey) override;

 private:
  static LRESULT CALLBACK HookProcedure(int code, WPARAM wparam, LPARAM lparam);

  HHOOK hook_ = nullptr;
  std::function<void(int)> onKey_;
};

}  // namespace platform::win32
