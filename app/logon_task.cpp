#include "app/logon_task.h"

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

}  // namespace app
