#include "platform/win32/keyboard_hook_thread.h"

#include <exception>
#include <future>
#include <utility>

#include "common/debug_log.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

// Posted by the hook thread to itself: put the hook back.
constexpr UINT kReinstallMessage = WM_APP + 1;
// A call this late may have been the hook's last one.
constexpr DWORD kLateCallMs = 200;

struct HookStart {
  bool installed = false;
  DWORD threadId = 0;
};

HHOOK Install(HOOKPROC procedure) {
  return ::SetWindowsHookExW(WH_KEYBOARD_LL, procedure, ::GetModuleHandleW(nullptr), 0);
}

// Puts the hook back; false when there is none any more.
bool Reinstall(UniqueHook& hook, HOOKPROC procedure, KeyboardHookThread::Reinstall order) {
  if (order == KeyboardHookThread::Reinstall::OldFirst) {
    hook.reset();
    hook.reset(Install(procedure));
    return static_cast<bool>(hook);
  }
  if (UniqueHook again(Install(procedure)); again) hook = std::move(again);
  return true;
}

// Installs the hook, says whether that worked, then answers the hook until
// WM_QUIT.
void Run(HOOKPROC procedure, const KeyboardHookThread::Options& options, std::promise<HookStart>& started) {
  if (options.onThreadStart) options.onThreadStart();
  MSG message{};
  // The thread's message queue exists before anyone can post WM_QUIT to it.
  ::PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  UniqueHook hook(Install(procedure));
  const bool installed = static_cast<bool>(hook);
  started.set_value(HookStart{installed, ::GetCurrentThreadId()});
  if (!installed) return;
  for (;;) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return;  // asked to stop: the hook goes with `hook`
    if (got < 0) break;
    if (message.message == kReinstallMessage && !Reinstall(hook, procedure, options.reinstall)) break;
  }
  if (options.onLost) options.onLost();
}

}  // namespace

bool KeyboardHookThread::Start(HOOKPROC procedure, Options options) {
  Stop();
  try {
    std::promise<HookStart> started;
    std::future<HookStart> start = started.get_future();
    thread_ = std::thread([procedure, options = std::move(options), &started] { Run(procedure, options, started); });
    const HookStart result = start.get();
    threadId_ = result.threadId;
    if (result.installed) return true;
  } catch (const std::exception&) {
    common::DebugLog("the keyboard hook thread could not be started");
  }
  Stop();
  return false;
}

void KeyboardHookThread::Stop() {
  if (thread_.joinable()) {
    // The thread made its queue before it reported, so the post reaches it.
    ::PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  threadId_ = 0;
}

void KeyboardHookThread::ReinstallIfLate(const KBDLLHOOKSTRUCT& event) {
  if (::GetTickCount() - event.time > kLateCallMs) {
    ::PostThreadMessageW(::GetCurrentThreadId(), kReinstallMessage, 0, 0);
  }
}

}  // namespace platform::win32
