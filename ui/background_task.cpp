#include "ui/background_task.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "common/detached_thread.h"
#include "ui/app.h"

namespace ui {

// Shared by the task and its thread, so that either may go first.
struct BackgroundTask::State {
  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;  // the work has returned (under `mutex`)

  bool Done() {
    const std::lock_guard lock(mutex);
    return done;
  }
  // Waits until the work has returned or `deadline` has passed.
  void WaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    finished.wait_until(lock, deadline, [&] { return done; });
  }
};

BackgroundTask::~BackgroundTask() {
  Cancel();
  const auto deadline = std::chrono::steady_clock::now() + kExitGrace;
  for (const std::shared_ptr<State>& state : cancelled_) state->WaitUntil(deadline);
}

bool BackgroundTask::Start(Work work) {
  if (state_) return false;
  auto state = std::make_shared<State>();
  state_ = state;
  common::RunDetached([this, state, work = std::move(work)] {
    Completion completion = work(state->stop.get_token());
    {
      const std::lock_guard lock(state->mutex);
      state->done = true;
    }
    state->finished.notify_all();
    // A task that was cancelled or destroyed is never touched again: the
    // stop request is made on the user-interface thread before either.
    if (state->stop.stop_requested()) return;
    CurrentBackend().Post([this, state, completion = std::move(completion)] { Deliver(state, completion); });
  });
  return true;
}

void BackgroundTask::Deliver(const std::shared_ptr<State>& state, const Completion& completion) {
  // Cancelled after the message was posted: the task may be gone, or run
  // other work by now.
  if (state->stop.stop_requested() || state_ != state) return;
  state_.reset();
  if (completion) completion();
}

void BackgroundTask::Cancel() {
  if (!state_) return;
  state_->stop.request_stop();
  std::erase_if(cancelled_, [](const std::shared_ptr<State>& state) { return state->Done(); });
  cancelled_.push_back(std::move(state_));
}

}  // namespace ui
