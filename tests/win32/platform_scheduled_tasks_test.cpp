// Scheduled tasks through the task scheduler's own interface: a log-on task
// that the system's schtasks registers from XML is listed with its command
// and trigger, switched off and on, and deleted, and each step reads back.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/ascii.h"
#include "platform/win32/win32_scheduled_tasks.h"
#include "support/logon_task.h"
#include "support/wine.h"

namespace platform::win32 {
namespace {

constexpr char kTaskPath[] = "\\QuillonTestLogonTask";

std::optional<ScheduledTask> Find(Win32ScheduledTasks& scheduler) {
  const auto tasks = scheduler.List();
  if (!tasks) return std::nullopt;
  const auto it = std::find_if(tasks->begin(), tasks->end(), [](const ScheduledTask& task) {
    return common::EqualsIgnoringCase(task.path, kTaskPath);
  });
  return it == tasks->end() ? std::nullopt : std::optional(*it);
}

std::string Listed(Win32ScheduledTasks& scheduler) {
  std::string paths;
  for (const ScheduledTask& task : scheduler.List().value_or(std::vector<ScheduledTask>{}))
    paths += "[" + task.path + "] ";
  return paths.empty() ? "nothing" : paths;
}

TEST(Win32ScheduledTasksTest, ALogOnTaskIsListedSwitchedOffAndDeleted) {
  Win32ScheduledTasks scheduler;
  if (!scheduler.List()) SKIP_UNDER_WINE_ELSE_FAIL("a task scheduler service");
  const quillon_test::LogonTask task(L"QuillonTestLogonTask", L"C:\\windows\\system32\\notepad.exe", L"/quillon");
  ASSERT_EQ(task.Registered(), 0) << "schtasks /create /xml";

  const std::optional<ScheduledTask> made = Find(scheduler);
  ASSERT_TRUE(made.has_value()) << "the registered task is listed; the scheduler lists " << Listed(scheduler);
  EXPECT_EQ(made->name, "QuillonTestLogonTask");
  EXPECT_TRUE(made->enabled);
  const bool wine = quillon_test::RunningUnderWine();
  // Wine's scheduler keeps the task's actions but hands none of them out.
  if (!(wine && made->command.empty())) {
    EXPECT_TRUE(common::EqualsIgnoringCase(made->command, "C:\\windows\\system32\\notepad.exe /quillon"))
        << made->command;
  }
  // Wine's scheduler keeps the task's file but reads no log-on trigger from it.
  if (!(wine && made->triggers.empty())) {
    EXPECT_EQ(made->triggers, std::vector<TaskTriggerKind>{TaskTriggerKind::Logon});
  }

  ASSERT_TRUE(scheduler.SetEnabled(kTaskPath, false));
  const std::optional<ScheduledTask> off = Find(scheduler);
  ASSERT_TRUE(off.has_value());
  const bool switchable = !(wine && off->enabled);
  if (switchable) {
    EXPECT_FALSE(off->enabled);
    ASSERT_TRUE(scheduler.SetEnabled(kTaskPath, true));
    EXPECT_TRUE(Find(scheduler).value_or(ScheduledTask{}).enabled);
  }

  ASSERT_TRUE(scheduler.Delete(kTaskPath));
  EXPECT_FALSE(Find(scheduler).has_value());
  EXPECT_FALSE(scheduler.Delete(kTaskPath)) << "a task that is gone cannot be deleted again";
  if (wine && (made->triggers.empty() || made->command.empty() || !switchable))
    GTEST_SKIP() << "Wine lacks it: its scheduler hands out " << made->triggers.size() << " triggers and "
                 << (made->command.empty() ? "no" : "the") << " program of a log-on task, and its put_Enabled "
                 << (switchable ? "works" : "changes nothing");
}

}  // namespace
}  // namespace platform::win32
