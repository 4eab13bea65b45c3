#pragma once
// One piece of work that may wait on another party (a web server, the
// service manager, a slow drive) runs on a thread of its own, so the window
// keeps answering; its result comes back to the user-interface thread as a
// posted message. A task runs one piece of work at a time: a second start
// while the first runs is refused, so a second click never acts twice.
//
// Cancelling (or destroying the task, as the program's exit does) asks the
// work to stop through its stop token and drops its result. The destructor
// gives unfinished work a short grace, never more, and cancelled work that
// has not returned yet the same grace, since it too may still use what its
// owner is about to let go: a call that cannot be interrupted is left to end
// on its own, and its result goes nowhere.
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace ui {

class BackgroundTask {
 public:
  // What the work hands back to run on the user-interface thread; empty
  // when there is nothing to do there.
  using Completion = std::function<void()>;
  // Runs on the task's thread. It should look at the token between steps
  // that can wait, and give up when it is asked to stop.
  using Work = std::function<Completion(std::stop_token)>;

  // The longest the destructor waits for work that was asked to stop.
  static constexpr std::chrono::milliseconds kExitGrace{300};

  BackgroundTask() = default;
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // Starts `work` on a new thread; false, and nothing starts, while earlier
  // work is running or its completion has not run yet.
  bool Start(Work work);
  // Work has started and its completion has not run (nor been dropped).
  bool Running() const { return state_ != nullptr; }
  // Asks the running work to stop; its completion will not run.
  void Cancel();

 private:
  struct State;
  // Runs on the user-interface thread when the work's completion arrives.
  void Deliver(const std::shared_ptr<State>& state, const Completion& completion);

  std::shared_ptr<State> state_;
  // Work that was cancelled and had not returned when it was last looked at.
  std::vector<std::shared_ptr<State>> cancelled_;
};

}  // namespace ui
