#include "lock/screen_lock.h"

#include <string>

#include "app/settings_password.h"
#include "lock/command_line.h"
#include "lock/lockdown.h"
#include "ui/app.h"

namespace lock {

ScreenLock::ScreenLock(ui::Form& owner, platform::Platform& platform, std::function<void(bool locked)> lockChanged)
    : LockWatch(owner, "LockWatch", kWatchIntervalMs, false), platform_(platform), lockChanged_(std::move(lockChanged)) {
  LockWatch.OnTimer = [this] { Watch(); };
}

void ScreenLock::RestoreLeftovers(std::string_view passwordHash) {
  const platform::SettingsSection handOver = HandOverSection(platform_.settings);
  Lockdown(platform_.shell, platform_.policy, handOver).Restore();
  const std::optional<std::string> stored = handOver.Read(key::Password);
  if (stored && !stored->empty() && !app::IsPasswordHash(*stored)) handOver.Write(key::Password, passwordHash);
}

void ScreenLock::Launch(const HandOverTexts& texts, std::string_view passwordHash) {
  if (running_) return;
  WriteHandOver(HandOverSection(platform_.settings), texts, passwordHash);
  ui::DoEvents();
  running_ = platform_.programs.Start(platform_.os.AppFolder() + "\\" + std::string(kLockProgram),
                                      kStartArgument);
  if (!running_) return;
  LockWatch.SetEnabled(true);
  if (lockChanged_) lockChanged_(true);
}

void ScreenLock::Watch() {
  if (!running_ || !running_->HasEnded()) return;
  running_.reset();
  LockWatch.SetEnabled(false);
  // After an unlock the record is empty and this changes nothing; after a
  // lock that was killed it gives the user the desktop back.
  Lockdown(platform_.shell, platform_.policy, HandOverSection(platform_.settings)).Restore();
  if (lockChanged_) lockChanged_(false);
}

}  // namespace lock
