#include "platform/win32/win32_keyboard.h"

namespace platform::win32 {
namespace {

// The keyboard whose hook is installed; the procedure finds it here.
Win32Keyboard* hooked = nullptr;

}  // namespace

bool Win32Keyboard::Hook(std::function<void(int virtualKey)> onKey) {
  Unhook();
  hook_ = SetWindowsHookExW(WH_KEYBOARD_LL, HookProcedure, GetModuleHandleW(nullptr), 0);
  if (!hook_) return false;
  onKey_ = std::move(onKey);
  hooked = this;
  return true;
}

void Win32Keyboard::Unhook() {
  if (!hook_) return;
  UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  onKey_ = nullptr;
  if (hooked == this) hooked = nullptr;
}

bool Win32Keyboard::IsDown(int virtualKey) { return GetAsyncKeyState(virtualKey) != 0; }

LRESULT CALLBACK Win32Keyboard::HookProcedure(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION && hooked && hooked->onKey_) {
    hooked->onKey_(static_cast<int>(reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam)->vkCode));
  }
  // Every key goes on to the other programs, unchanged.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace platform::win32
