#include "startup/scheduled_entries.h"

#include <algorithm>

namespace startup {

std::string TextOr(const i18n::LanguageTexts& texts, std::string_view key, std::string_view english) {
  const std::string& text = texts.Text(key);
  return text.empty() || text == i18n::kMissingText ? std::string(english) : text;
}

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
    if (logon) when = TextOr(texts, task_text::kAtLogon, "At log-on");
    if (boot) when += (when.empty() ? "" : ", ") + TextOr(texts, task_text::kAtBoot, "At start-up");
    if (!task.enabled) when += "; " + TextOr(texts, task_text::kOff, "disabled");
    entries.push_back(TaskEntry{task.path, task.name.empty() ? " " : task.name,
                                task.command.empty() ? " " : task.command,
                                std::string(kTaskLocationPrefix) + task.path + " (" + when + ")", task.enabled});
  }
  return entries;
}

}  // namespace startup
