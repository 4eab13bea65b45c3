#pragma once
// Timers run as Windows timers of one hidden message-only window; WM_TIMER
// fires the timer whose id it carries. The same window runs posted work.
#include <windows.h>

#include <functional>
#include <map>

#include "ui/timer.h"
#include "ui/win32/owned_window.h"

namespace ui::win32 {

class TimerWindow final : public OwnedWindow {
 public:
  TimerWindow();

  UINT_PTR Add(ui::Timer& timer);
  void Remove(UINT_PTR id);
  // Starts a fresh period when the timer runs, stops it otherwise.
  void Arm(UINT_PTR id);
  // Runs `work` when its message comes up; dropped if it cannot be posted.
  void Post(std::function<void()> work);

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

  // Ids are never reused, so a WM_TIMER still queued for a removed timer
  // cannot reach another one.
  UINT_PTR nextId_ = 1;
  std::map<UINT_PTR, ui::Timer*> timers_;
};

class TimerPeer final : public ui::Peer {
 public:
  TimerPeer(TimerWindow& window, ui::Timer& timer) : window_(window), id_(window.Add(timer)) { window_.Arm(id_); }
  ~TimerPeer() override { window_.Remove(id_); }
  void Sync(ui::Prop) override { window_.Arm(id_); }

 private:
  TimerWindow& window_;
  UINT_PTR id_;
};

}  // namespace ui::win32
