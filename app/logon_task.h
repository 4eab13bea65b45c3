#pragma once
// Starting with Windows. The program asks for administrator rights, and on a
// Windows with UAC a Run value cannot start an elevated program at log-on:
// the start silently does nothing. So beside the Run value a scheduled task
// starts the program with the highest privileges at log-on; it is made and
// removed together with the Run value. Where the task started the program,
// the Run value's start ends at the single-instance rule. Without a task
// scheduler (some Wine prefixes) only the Run value remains, silently.
#include <string>
#include <string_view>

#include "platform/os.h"

namespace app {

inline constexpr std::string_view kLogonTaskName = "Quillon Manager";

// The scheduler's command lines: make (or replace) the task for the program
// at `exePath`, or delete it.
std::string LogonTaskCreateArguments(std::string_view exePath, std::string_view userName);
std::string LogonTaskDeleteArguments();

// Makes or removes the task; false when the scheduler refused or is missing.
bool SetLogonTask(platform::Os& os, bool on);

}  // namespace app
