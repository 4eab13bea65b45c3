/*
 * Keeps a timer's interval and enabled state and registers the timer with its form for the timer's
 * lifetime. OnTimer is raised only when the backend fires it while it is running and its form is
 * loaded.
 */
#include "ui/timer.h"

#include "ui/form.h"

namespace ui {

Timer::Timer(Form& owner, std::string name, int intervalMs, bool enabled)
    : owner_(owner), name_(std::move(name)), interval_(intervalMs < 0 ? 0 : intervalMs), enabled_(enabled) {
  owner_.Register(*this);
}

Timer::~Timer() { owner_.Unregister(*this); }

void Timer::SetInterval(int ms) {
  // Negative values become 0, which stops the timer.
  if (ms < 0) ms = 0;
  if (ms == interval_) return;
  interval_ = ms;
  Changed();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed();
}

void Timer::Fire() {
  if (!Running() || !owner_.IsLoaded()) return;
  Raise(OnTimer);
}

}  // namespace ui
