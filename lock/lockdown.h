#pragma once
// What the lock takes away while it runs: the task bar, the Start button and
// the Task Manager (through its user policy). Before changing anything it
// writes down, in the hand-over section, what it changed and how it was, so
// that whoever restores it - Vesrin at unlock, or QuillonManager when Vesrin
// ended without unlocking - puts back exactly that and nothing more.
#include "platform/settings_store.h"
#include "platform/shell_windows.h"
#include "platform/system_policy.h"

namespace lock {

inline constexpr std::string_view kTaskManagerPolicy = "DisableTaskMgr";

class Lockdown {
 public:
  Lockdown(platform::ShellWindows& shell, platform::SystemPolicy& policy, platform::SettingsSection record)
      : shell_(shell), policy_(policy), record_(std::move(record)) {}

  // Hides the task bar, switches off the Start button and the Task Manager.
  // A record left by a lock that was never restored is kept: it, not the
  // state that lock left, is how the machine was. What cannot be recorded is
  // not changed.
  void Apply();
  // Puts back what the record holds and forgets it. True when anything was
  // recorded.
  bool Restore();

 private:
  platform::ShellWindows& shell_;
  platform::SystemPolicy& policy_;
  platform::SettingsSection record_;
};

}  // namespace lock
