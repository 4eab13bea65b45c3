#pragma once
// QuillonManager's side of the screen lock: it hands the password's hash
// and the texts over, starts Vesrin by its full path and watches it. Should
// Vesrin end while the hand-over still says the lock is up (killed,
// crashed), it is started again at once, locked: ending a process must not
// unlock the machine. A lock that keeps ending cannot run here, and must not
// leave the user before a hidden task bar with no window to type into: then
// what it changed is put back and the user is told. What a lock left behind
// before QuillonManager started is put back at start.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lock/handover.h"
#include "platform/platform.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace lock {

inline constexpr std::string_view kLockProgram = "Vesrin.exe";
inline constexpr std::string_view kLockGaveUpText =
    "The screen lock ended again and again and could not be kept running.\r"
    "The desktop is unlocked.";

class ScreenLock {
 public:
  // `lockChanged` hears true when a lock started and false when it ended.
  ScreenLock(ui::Form& owner, platform::Platform& platform, std::function<void(bool locked)> lockChanged);

  // At start: restores what a lock that never unlocked left behind, and
  // replaces an older clear-text hand-over of the password with its hash.
  void RestoreLeftovers(std::string_view passwordHash);
  // Hands over and starts Vesrin; nothing happens when it is already running
  // or could not be started.
  void Launch(const HandOverTexts& texts, std::string_view passwordHash);
  bool Locked() const { return static_cast<bool>(running_); }

  // How often Vesrin is looked at while it runs: a killed lock is back
  // within a second.
  static constexpr int kWatchIntervalMs = 500;
  // This many ends of a lock within kEndsWindowMs, and it is not started
  // again.
  static constexpr std::size_t kEndsBeforeGivingUp = 3;
  static constexpr std::uint64_t kEndsWindowMs = 60'000;
  ui::Timer LockWatch;

 private:
  std::unique_ptr<platform::StartedProgram> StartLockProgram();
  void Watch();
  // Starts the lock again after it ended while locked; false when it ended
  // too often of late or does not start.
  bool Restart();

  platform::Platform& platform_;
  std::function<void(bool)> lockChanged_;
  std::unique_ptr<platform::StartedProgram> running_;
  // When the running lock ended while locked, in the system's milliseconds.
  std::vector<std::uint64_t> endsWhileLocked_;
};

}  // namespace lock
