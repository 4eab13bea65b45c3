#include "platform/win32/win32_keyboard.h"

#include <cstdint>
#include <utility>

#include "common/debug_log.h"

namespace platform::win32 {
namespace {

// Posted to the receiver: a key event (the key in wparam, the bits below in
// lparam), and the news that the hook is gone.
constexpr UINT kKeyMessage = WM_APP + 1;
constexpr UINT kHookLostMessage = WM_APP + 2;

constexpr LPARAM kPressed = 1, kLeftControlDown = 2, kLeftAltDown = 4, kRightAltDown = 8;

constexpr wchar_t kReceiverClass[] = L"QuillonKeyEvents";

// The receiver of the hook thread that is running the procedure: one per
// thread, so the procedure needs no shared state.
thread_local HWND receiverOfThisThread = nullptr;

bool DownNow(int virtualKey) { return KeyStateIsDown(static_cast<std::uint16_t>(::GetAsyncKeyState(virtualKey))); }

// The chord keys as they stand at this event. The system's key state does not
// show the event itself yet, so the event's own key is taken from the event.
LPARAM EventBitsOf(const KBDLLHOOKSTRUCT& info) {
  const bool pressed = (info.flags & LLKHF_UP) == 0;
  const auto down = [&](int key) { return static_cast<int>(info.vkCode) == key ? pressed : DownNow(key); };
  LPARAM bits = pressed ? kPressed : 0;
  if (down(vk::LeftControl)) bits |= kLeftControlDown;
  if (down(vk::LeftAlt)) bits |= kLeftAltDown;
  if (down(vk::RightAlt)) bits |= kRightAltDown;
  return bits;
}

LRESULT CALLBACK HookProcedure(int code, WPARAM wparam, LPARAM lparam) noexcept {
  if (code == HC_ACTION && receiverOfThisThread) {
    const auto& info = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam);
    ::PostMessageW(receiverOfThisThread, kKeyMessage, info.vkCode, EventBitsOf(info));
    KeyboardHookThread::ReinstallIfLate(info);
  }
  // Every key goes on to the other programs, unchanged.
  return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

bool Win32Keyboard::Watch(KeyHandler onKey, LostHandler onLost) {
  Unhook();
  static const bool classRegistered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ReceiverProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kReceiverClass;
    return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  if (!classRegistered) return false;
  receiver_.reset(::CreateWindowExW(0, kReceiverClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr));
  if (!receiver_) return false;
  // Before the hook thread starts, so no event can find the window without it.
  ::SetWindowLongPtrW(receiver_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  onKey_ = std::move(onKey);
  onLost_ = std::move(onLost);
  const HWND receiver = receiver_.get();
  const bool hooked = hookThread_.Start(
      HookProcedure, {.reinstall = KeyboardHookThread::Reinstall::OldFirst,
                      .onThreadStart = [receiver] { receiverOfThisThread = receiver; },
                      .onLost = [receiver] { ::PostMessageW(receiver, kHookLostMessage, 0, 0); }});
  if (hooked) return true;
  Unhook();
  return false;
}

void Win32Keyboard::Unhook() {
  hookThread_.Stop();
  // Events still waiting for the receiver go with it.
  receiver_.reset();
  onKey_ = nullptr;
  onLost_ = nullptr;
}

bool Win32Keyboard::IsDown(int virtualKey) { return DownNow(virtualKey); }

void Win32Keyboard::Deliver(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kKeyMessage) {
    // A copy: the handler may unhook, which clears the member it runs from.
    const KeyHandler handler = onKey_;
    if (handler) {
      handler(KeyEvent{static_cast<int>(wparam), (lparam & kPressed) != 0, (lparam & kLeftControlDown) != 0,
                       (lparam & kLeftAltDown) != 0, (lparam & kRightAltDown) != 0});
    }
    return;
  }
  const LostHandler lost = onLost_;
  Unhook();
  if (lost) lost();
}

LRESULT CALLBACK Win32Keyboard::ReceiverProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message != kKeyMessage && message != kHookLostMessage) return ::DefWindowProcW(window, message, wparam, lparam);
  if (auto* keyboard = reinterpret_cast<Win32Keyboard*>(::GetWindowLongPtrW(window, GWLP_USERDATA))) {
    try {
      keyboard->Deliver(message, wparam, lparam);
    } catch (...) {
      common::DebugLog("a key event handler failed");
    }
  }
  return 0;
}

}  // namespace platform::win32
