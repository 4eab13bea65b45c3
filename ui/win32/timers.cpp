#include "ui/win32/timers.h"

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
    SetTimer(Handle(), id, static_cast<UINT>(it->second->Interval()), nullptr);
  } else {
    KillTimer(Handle(), id);
  }
}

bool TimerWindow::OnMessage(UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
  if (message != WM_TIMER) return false;
  result = 0;
  auto it = timers_.find(wparam);
  if (it == timers_.end()) {
    KillTimer(Handle(), wparam);
  } else {
    it->second->Fire();
  }
  return true;
}

}  // namespace ui::win32
