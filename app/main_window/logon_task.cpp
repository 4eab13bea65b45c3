#include "app/main_window/logon_task.h"

#include <chrono>

namespace app {
namespace {

// The scheduler answers within a second; a hung one must not hold up the exit.
constexpr std::chrono::milliseconds kSchedulerLimit{10000};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string LogonTaskCreateArguments(std::string_view exePath, std::string_view userName) {
  // The program path is quoted inside the quoted task command, so a folder
  // with blanks stays one path. /IT: only while that user is logged on.
  return "/Create /F /TN " + Quoted(kLogonTaskName) + " /SC ONLOGON /RL HIGHEST /IT /RU " + Quoted(userName) +
         " /TR " + Quoted("\\\"" + std::string(exePath) + "\\\"");
}

std::string LogonTaskDeleteArguments() { return "/Delete /F /TN " + Quoted(kLogonTaskName); }

bool SetLogonTask(platform::Os& os, bool on) {
  const std::string scheduler = os.SystemFolder() + "schtasks.exe";
  const std::string exePath = os.AppFolder() + "\\" + os.ExeName() + ".exe";
  return os.RunHiddenAndWait(scheduler, on ? LogonTaskCreateArguments(exePath, os.UserName()) : LogonTaskDeleteArguments(),
                             kSchedulerLimit);
}

void LogonTaskFollower::Follow(bool on) {
  wanted_ = on;
  if (!call_.Running()) StartCall(on);
}

void LogonTaskFollower::StartCall(bool on) {
  calling_ = on;
  call_.Start([&os = os_, on, this](std::stop_token) -> ui::BackgroundTask::Completion {
    const bool done = SetLogonTask(os, on);
    return [this, on, done] {
      made_ = done ? std::optional(on) : std::nullopt;
      if (wanted_ != on) StartCall(*wanted_);
    };
  });
}

void LogonTaskFollower::SettleAtExit(bool on) {
  // A call on its way for the same state finishes by itself: the scheduler
  // runs as a process of its own.
  if (call_.Running() && calling_ == on) return;
  call_.Cancel();
  if (made_ != on) SetLogonTask(os_, on);
}

}  // namespace app
