#include "startup/scheduled_entries.h"

#include <algorithm>

namespace startup {

std::vector<TaskEntry> StartupTasks(const std::vector<platform::ScheduledTask>& tasks,
                                    const i18n::LanguageTexts& texts) {
  using platform::TaskTriggerKind;
  std::vector<TaskEntry> entries;
  for (const platform::ScheduledTask& task : tasks) {
    const auto has = [&](TaskTriggerKind kind) {
      return std::find(task.triggers.begin(), task.triggers.end(), kind) != task.triggers.end();
    };
    const bool logon = has(TaskTriggerKind::Logon), boot = has(TaskTriggerKind::Boot);
    if (!logon && !boot) continue;
    std::string when;
    if (logon) when = i18n::TextOr(texts, task_text::kAtLogon, "At log-on");
    if (boot) when += (when.empty() ? "" : ", ") + i18n::TextOr(texts, task_text::kAtBoot, "At start-up");
    if (!task.enabled) when += "; " + i18n::TextOr(texts, task_text::kOff, "disabled");
    entries.push_back(TaskEntry{task.path, task.name.empty() ? " " : task.name,
                                task.command.empty() ? " " : task.command,
                                std::string(kTaskLocationPrefix) + task.path + " (" + when + ")", task.enabled});
  }
  return entries;
}

}  // namespace startup
