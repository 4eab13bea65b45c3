#pragma once
// QuillonManager's side of the screen lock: it hands the password's hash
// and the texts over, starts Vesrin by its full path and watches it. Should
// Vesrin end without unlocking (killed, crashed), what it changed is put back
// at once; what a lock left behind before QuillonManager started is put back
// at start.
#include <functional>
#include <memory>
#include <string_view>

#include "lock/handover.h"
#include "platform/platform.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace lock {

inline constexpr std::string_view kLockProgram = "Vesrin.exe";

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

  // How often Vesrin is looked at while it runs.
  static constexpr int kWatchIntervalMs = 500;
  ui::Timer LockWatch;

 private:
  void Watch();

  platform::Platform& platform_;
  std::function<void(bool)> lockChanged_;
  std::unique_ptr<platform::StartedProgram> running_;
};

}  // namespace lock
