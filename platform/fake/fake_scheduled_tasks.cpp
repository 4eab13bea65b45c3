/*
 * Keeps scheduled tasks by path and records every change attempt. Each call holds gate for its
 * whole run, so a held gate stalls List, SetEnabled and Delete alike.
 */
#include "platform/fake/fake_scheduled_tasks.h"

namespace platform::fake {

ScheduledTask& FakeScheduledTasks::Add(std::string name, std::string command, TaskTriggerKind trigger) {
  // Root-folder path, and adding the same name again replaces the earlier task.
  std::string path = "\\" + name;
  ScheduledTask& task = tasks[path];
  task = ScheduledTask{path, std::move(name), std::move(command), {trigger}, true};
  return task;
}

std::optional<std::vector<ScheduledTask>> FakeScheduledTasks::List() {
  const CallGate::Call call(gate);
  // Counted even when the scheduler is unreachable.
  ++lists;
  if (!reachable) return std::nullopt;
  std::vector<ScheduledTask> listed;
  for (const auto& [path, task] : tasks) listed.push_back(task);
  return listed;
}

bool FakeScheduledTasks::SetEnabled(std::string_view path, bool enabled) {
  const CallGate::Call call(gate);
  // Recorded before any check, so refused and failed changes are in calls too.
  calls.push_back((enabled ? "Enable " : "Disable ") + std::string(path));
  const auto it = tasks.find(path);
  if (!reachable || it == tasks.end() || refused.contains(path)) return false;
  it->second.enabled = enabled;
  return true;
}

bool FakeScheduledTasks::Delete(std::string_view path) {
  const CallGate::Call call(gate);
  calls.push_back("Delete " + std::string(path));
  const auto it = tasks.find(path);
  if (!reachable || it == tasks.end() || refused.contains(path)) return false;
  tasks.erase(it);
  return true;
}

}  // namespace platform::fake
