#pragma once
// A call of the fake machine that waits until the test lets it through, as a
// server or a service that does not answer would: the test holds the gate,
// sees the call arrive, looks at the window meanwhile, then opens the gate.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <utility>

namespace platform::fake {

class CallGate {
 public:
  // One whole call of the fake, from its arrival at the gate to its return.
  // Background work that a test abandoned may still be inside the fake when
  // the test ends: the gate, declared after the fake's data, waits for it.
  class Call {
   public:
    explicit Call(CallGate& gate, std::stop_token stop = {}) : gate_(gate) {
      gate_.Enter();
      passed_ = gate_.Pass(std::move(stop));
    }
    ~Call() { gate_.Leave(); }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    // False when the caller asked to stop while the gate was held.
    bool Passed() const { return passed_; }

   private:
    CallGate& gate_;
    bool passed_ = false;
  };

  CallGate() = default;
  CallGate(const CallGate&) = delete;
  CallGate& operator=(const CallGate&) = delete;
  ~CallGate() {
    Open();
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return calls_ == 0; });
  }

  // Calls wait at the gate from now on.
  void Hold() {
    const std::lock_guard lock(mutex_);
    held_ = true;
  }
  // Waiting and later calls pass.
  void Open() {
    {
      const std::lock_guard lock(mutex_);
      held_ = false;
    }
    changed_.notify_all();
  }
  // The fake's side: waits while the gate is held, or until `stop` is
  // requested (false then), as a call that the caller can cut short.
  bool Pass(std::stop_token stop = {}) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    const bool passed = changed_.wait(lock, stop, [this] { return !held_; });
    --waiting_;
    return passed;
  }
  // The test's side: waits until a call waits at the gate; false when none
  // came within `limit`.
  bool WaitForCaller(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return waiting_ > 0; });
  }

 private:
  void Enter() {
    const std::lock_guard lock(mutex_);
    ++calls_;
  }
  void Leave() {
    {
      const std::lock_guard lock(mutex_);
      --calls_;
    }
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable_any changed_;
  bool held_ = false;
  int waiting_ = 0;
  int calls_ = 0;  // calls inside the fake
};

}  // namespace platform::fake
