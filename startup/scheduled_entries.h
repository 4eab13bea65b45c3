#pragma once
// The scheduled tasks that start something at log-on or at boot, as rows of
// the startup list: the scheduler keeps them, so they are listed beside the
// Run keys and the startup folders, with their triggers and whether they
// are on.
#include <optional>
#include <string>
#include <vector>

#include "i18n/language_texts.h"
#include "platform/scheduled_tasks.h"

namespace startup {

// Where a task row says it lives: this text, then the task's path.
inline constexpr std::string_view kTaskLocationPrefix = "Task Scheduler";

// Language keys of the task rows and their button.
namespace task_text {
inline constexpr std::string_view kAtLogon = "task_logon";
inline constexpr std::string_view kAtBoot = "task_boot";
inline constexpr std::string_view kOff = "task_off";
inline constexpr std::string_view kDisable = "task_disable";
inline constexpr std::string_view kEnable = "task_enable";
}  // namespace task_text

struct TaskEntry {
  std::string path;      // the scheduler's key of the task
  std::string name;      // the row text
  std::string command;   // the programs it runs
  std::string location;  // "Task Scheduler\path (At log-on, At start-up; disabled)"
  bool enabled = false;
};

// The tasks with a log-on or a boot trigger, in the scheduler's order.
std::vector<TaskEntry> StartupTasks(const std::vector<platform::ScheduledTask>& tasks,
                                    const i18n::LanguageTexts& texts);

}  // namespace startup
