#pragma once
// Scheduled tasks through the Task Scheduler 2.0 interface (taskschd).
#include "platform/scheduled_tasks.h"

namespace platform::win32 {

class Win32ScheduledTasks final : public ScheduledTasks {
 public:
  std::optional<std::vector<ScheduledTask>> List() override;
  bool SetEnabled(std::string_view path, bool enabled) override;
  bool Delete(std::string_view path) override;
};

}  // namespace platform::win32
