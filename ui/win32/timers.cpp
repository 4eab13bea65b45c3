/*
 * TimerWindow makes a hidden message-only window of its own class and maps ids it hands out to
 * Timer objects. Arm sets or kills the Windows timer for an id, and WM_TIMER calls Fire on the
 * mapped timer. Post hands a heap-held function to the window's queue through the message's
 * lparam, and the handler takes it back and runs it inside an EventScope.
 */
#include "ui/win32/timers.h"

#include <memory>

#include "common/debug_log.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {

TimerWindow::TimerWindow() {
  Creation creation;
  creation.className = kTimerClass;
  creation.parent = HWND_MESSAGE;
  CreateOwnClass(creation);
}

UINT_PTR TimerWindow::Add(ui::Timer& timer) {
  const UINT_PTR id = nextId_++;
  // Add only records the timer: nothing fires until Arm is called, as TimerPeer does right after
  // adding.
  timers_[id] = &timer;
  return id;
}

void TimerWindow::Remove(UINT_PTR id) {
  KillTimer(Handle(), id);
  timers_.erase(id);
}

void TimerWindow::Arm(UINT_PTR id) {
  auto it = timers_.find(id);
  if (it != timers_.end() && it->second->Running()) {
    // Out of timers (a session's quota), the timer stays silent: its figures
    // stop, which the trace tells.
    if (!SetTimer(Handle(), id, static_cast<UINT>(it->second->Interval()), nullptr))
      common::DebugLog("the timer " + it->second->Name() + " could not be started");
  } else {
    KillTimer(Handle(), id);
  }
}

namespace {

constexpr UINT kPostedWork = WM_APP + 2;

}  // namespace

void TimerWindow::Post(std::function<void()> work) {
  auto owned = std::make_unique<std::function<void()>>(std::move(work));
  // The queued message takes ownership only when posting succeeds; otherwise the unique_ptr frees
  // the work here.
  if (PostMessageW(Handle(), kPostedWork, 0, reinterpret_cast<LPARAM>(owned.get()))) (void)owned.release();
}

bool TimerWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (message == kPostedWork) {
    // Takes back the ownership Post released, so the work is freed once it has run.
    const std::unique_ptr<std::function<void()>> work(reinterpret_cast<std::function<void()>*>(lparam));
    ui::EventScope scope;
    (*work)();
    result = 0;
    return true;
  }
  if (message != WM_TIMER) return false;
  result = 0;
  auto it = timers_.find(wparam);
  if (it == timers_.end()) {
    // A WM_TIMER whose id is no longer in the map, from a removed timer, stops its Windows timer.
    KillTimer(Handle(), wparam);
  } else {
    it->second->Fire();
  }
  return true;
}

}  // namespace ui::win32
