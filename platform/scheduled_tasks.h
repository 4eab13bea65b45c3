#pragma once
// The task scheduler: every registered task with its triggers, actions and
// state, and the calls that switch one on or off and delete it. Tasks are
// addressed by their full path ("\Folder\Name") and only through the
// scheduler's own interface, never through a command line, so a name may
// hold any character.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The kinds of trigger the startup list cares about; every other kind of
// trigger (a time, an event, idle) is Other.
enum class TaskTriggerKind { Logon, Boot, Other };

struct ScheduledTask {
  std::string path;     // "\Folder\Name", the key the scheduler knows it by
  std::string name;     // the last part of the path
  std::string command;  // each program it runs with its arguments, "; " between them
  std::vector<TaskTriggerKind> triggers;
  bool enabled = false;
};

class ScheduledTasks {
 public:
  virtual ~ScheduledTasks() = default;
  // Every task of every folder, hidden ones included; none when the
  // scheduler cannot be reached (a system or prefix without one).
  virtual std::optional<std::vector<ScheduledTask>> List() = 0;
  // False when the task is gone or the scheduler refused.
  [[nodiscard]] virtual bool SetEnabled(std::string_view path, bool enabled) = 0;
  [[nodiscard]] virtual bool Delete(std::string_view path) = 0;
};

}  // namespace platform
