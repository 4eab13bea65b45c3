#pragma once
// A task scheduler in memory: the tasks the test registers, refusals, and
// every change in the order it came.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/fake/call_gate.h"
#include "platform/scheduled_tasks.h"

namespace platform::fake {

class FakeScheduledTasks final : public ScheduledTasks {
 public:
  // By path, listed in path order.
  std::map<std::string, ScheduledTask, std::less<>> tasks;
  bool reachable = true;
  // Changes to these paths are refused.
  std::set<std::string, std::less<>> refused;
  // "Enable path", "Disable path", "Delete path", in order.
  std::vector<std::string> calls;
  int lists = 0;

  // A task in the root folder with one trigger, enabled.
  ScheduledTask& Add(std::string name, std::string command, TaskTriggerKind trigger);

  std::optional<std::vector<ScheduledTask>> List() override;
  bool SetEnabled(std::string_view path, bool enabled) override;
  bool Delete(std::string_view path) override;

  // Held, every call waits at it, as a busy scheduler keeps one. Declared
  // last, so that it outlives nothing a call uses (CallGate::Call).
  CallGate gate;
};

}  // namespace platform::fake
