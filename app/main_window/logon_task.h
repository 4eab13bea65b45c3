#pragma once
// Starting with Windows. The program asks for administrator rights, and on a
// Windows with UAC a Run value cannot start an elevated program at log-on:
// the start silently does nothing. So beside the Run value a scheduled task
// starts the program with the highest privileges at log-on; it is made and
// removed together with the Run value. Where the task started the program,
// the Run value's start ends at the single-instance rule. Without a task
// scheduler (some Wine prefixes) only the Run value remains, silently.
#include <optional>
#include <string>
#include <string_view>

#include "platform/os.h"
#include "ui/background_task.h"

namespace app {

inline constexpr std::string_view kLogonTaskName = "Quillon Manager";

// The scheduler's command lines: make (or replace) the task for the program
// at `exePath`, or delete it.
std::string LogonTaskCreateArguments(std::string_view exePath, std::string_view userName);
std::string LogonTaskDeleteArguments();

// Makes or removes the task; false when the scheduler refused or is missing.
bool SetLogonTask(platform::Os& os, bool on);

// Keeps the task in step with the "start with Windows" box while the program
// runs. The scheduler takes a second or more, so a change is carried out on
// a thread of its own; when the box changes again meanwhile, the last state
// wins once the first call returns.
class LogonTaskFollower {
 public:
  explicit LogonTaskFollower(platform::Os& os) : os_(os) {}
  // The box changed to `on`.
  void Follow(bool on);
  // At exit, waiting for the scheduler: makes the task match `on` unless a
  // change during this run already did.
  void SettleAtExit(bool on);

 private:
  void StartCall(bool on);

  platform::Os& os_;
  std::optional<bool> wanted_;
  bool calling_ = false;      // what the call on its way makes
  std::optional<bool> made_;  // what the last finished call of this run made
  ui::BackgroundTask call_;
};

}  // namespace app
