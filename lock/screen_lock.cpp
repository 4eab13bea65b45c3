/*
 * Starts the lock program, polls it with a timer and decides what its end means. Launch writes the
 * hand-over and enables the watch. Once the process has ended, Watch reads the open flag and
 * either restarts the lock through Restart, or restores the lockdown record, clears the flag and
 * reports the end. endsWhileLocked_ is the history Restart keeps to stop after repeated ends.
 */
#include "lock/screen_lock.h"

#include <string>

#include "lock/command_line.h"
#include "lock/lockdown.h"
#include "password/password_hash.h"
#include "ui/app.h"

namespace lock {

ScreenLock::ScreenLock(ui::Form& owner, platform::Platform& platform, std::function<void(bool locked)> lockChanged)
    : LockWatch(owner, "LockWatch", kWatchIntervalMs, false), platform_(platform), lockChanged_(std::move(lockChanged)) {
  LockWatch.OnTimer = [this] { Watch(); };
}

void ScreenLock::RestoreLeftovers(std::string_view passwordHash) {
  const platform::SettingsSection handOver = HandOverSection(platform_.settings);
  // A Lockdown is built here only to run Restore on the record; with nothing recorded it changes
  // nothing.
  Lockdown(platform_.shell, platform_.policy, handOver).Restore();
  const std::optional<std::string> stored = handOver.Read(key::Password);
  // Only a non-empty stored password that is not already a hash is overwritten.
  if (stored && !stored->empty() && !password::IsPasswordHash(*stored)) handOver.Write(key::Password, passwordHash);
}

void ScreenLock::Launch(const HandOverTexts& texts, std::string_view passwordHash) {
  if (running_) return;
  WriteHandOver(HandOverSection(platform_.settings), texts, passwordHash);
  ui::DoEvents();
  running_ = StartLockProgram();
  if (!running_) return;
  // A fresh lock starts with no end history, so earlier ends do not count against it.
  endsWhileLocked_.clear();
  LockWatch.SetEnabled(true);
  if (lockChanged_) lockChanged_(true);
}

std::unique_ptr<platform::StartedProgram> ScreenLock::StartLockProgram() {
  return platform_.programs.Start(platform_.os.AppFolder() + "\\" + std::string(kLockProgram), kStartArgument);
}

void ScreenLock::Watch() {
  if (!running_ || !running_->HasEnded()) return;
  running_.reset();
  const platform::SettingsSection handOver = HandOverSection(platform_.settings);
  // Vesrin marks the hand-over "0" when it unlocks; still "1", it went
  // without unlocking.
  const bool endedLocked = handOver.Read(key::Open) == "1";
  // After a successful restart the timer stays on and lockChanged_ is not called, because the lock
  // is still up.
  if (endedLocked && Restart()) return;
  LockWatch.SetEnabled(false);
  // After an unlock the record is empty and this changes nothing.
  Lockdown(platform_.shell, platform_.policy, handOver).Restore();
  handOver.Write(key::Open, "0");
  if (lockChanged_) lockChanged_(false);
  // The desktop is back before the message waits for the user.
  if (endedLocked) ui::MsgBox(kLockGaveUpText, ui::mb::Exclamation | ui::mb::SetForeground, ui::AppTitle());
}

bool ScreenLock::Restart() {
  const std::uint64_t now = platform_.system.TickCount();
  // Ends at least 60 s old drop out; with kEndsBeforeGivingUp at 3, the third end within 60 s
  // stops restarting.
  std::erase_if(endsWhileLocked_, [now](std::uint64_t end) { return now - end >= kEndsWindowMs; });
  endsWhileLocked_.push_back(now);
  if (endsWhileLocked_.size() >= kEndsBeforeGivingUp) return false;
  running_ = StartLockProgram();
  return static_cast<bool>(running_);
}

}  // namespace lock
