// The startup page's scheduled-task rows: listed, switched and deleted on a
// thread of their own, since the scheduler is a service that may keep a
// caller waiting.
#include <utility>

#include "startup/startup_page.h"
#include "ui/app.h"

namespace startup {
namespace {

constexpr std::string_view kTaskKeyPrefix = "task:";
constexpr std::string_view kRefusedText = "task_refused";

bool IsTaskKey(std::string_view key) { return key.starts_with(kTaskKeyPrefix); }

}  // namespace

struct StartupPage::TaskListing {
  std::optional<std::vector<platform::ScheduledTask>> tasks;
  std::vector<std::string> refused;  // the paths of the changes the scheduler refused
};

const TaskEntry* StartupPage::TaskOf(std::string_view key) const {
  if (view_ != StartupView::Programs || !IsTaskKey(key) || !ListView5.HasKey(key)) return nullptr;
  const std::string_view path = key.substr(kTaskKeyPrefix.size());
  for (const TaskEntry& task : tasks_)
    if (task.path == path) return &task;
  return nullptr;
}

void StartupPage::ToggleSelectedTask() {
  const TaskEntry* task = TaskOf(ListView5.SelectedKey());
  if (!task) return;
  pendingTaskChanges_.push_back({task->path, task->enabled ? TaskChange::Kind::Disable : TaskChange::Kind::Enable});
  Command6[2].SetEnabled(false);
  ListTasks();
}

void StartupPage::ListTasks() {
  if (scheduler_.Running()) {
    relistTasks_ = true;
    return;
  }
  relistTasks_ = false;
  platform::ScheduledTasks& scheduler = platform_.scheduledTasks;
  scheduler_.Start([&scheduler, changes = std::exchange(pendingTaskChanges_, {}),
                    this](std::stop_token stop) -> ui::BackgroundTask::Completion {
    TaskListing listing;
    for (const TaskChange& change : changes) {
      if (stop.stop_requested()) return {};
      const bool done = change.kind == TaskChange::Kind::Delete
                            ? scheduler.Delete(change.path)
                            : scheduler.SetEnabled(change.path, change.kind == TaskChange::Kind::Enable);
      if (!done) listing.refused.push_back(change.path);
    }
    if (stop.stop_requested()) return {};
    listing.tasks = scheduler.List();
    return [this, listing = std::move(listing)] { ShowTasks(listing); };
  });
}

void StartupPage::ShowTasks(const TaskListing& listing) {
  for (const std::string& path : listing.refused)
    ui::MsgBox(i18n::TextOr(texts_, kRefusedText, "The task scheduler did not change the task") + "\r" + path,
               ui::mb::Exclamation, ui::AppTitle());
  // Another change came meanwhile: what was listed is already old.
  if (relistTasks_) {
    ListTasks();
    return;
  }
  // The other tabs share the list: their rows are no place for tasks.
  if (view_ != StartupView::Programs) return;
  const std::string selected = ListView5.SelectedKey();
  for (const TaskEntry& task : tasks_) ListView5.RemoveRow(std::string(kTaskKeyPrefix) + task.path);
  tasks_ = listing.tasks ? StartupTasks(*listing.tasks, texts_) : std::vector<TaskEntry>{};
  for (const TaskEntry& task : tasks_) {
    const std::string key = std::string(kTaskKeyPrefix) + task.path;
    ListView5.AddRow(key, {task.name, task.command, task.location});
    AddDetails(key, task.command, "");
  }
  LoadListIcons(kProgramImage);
  // The buttons follow the selected row as it is now.
  if (ListView5.HasKey(selected)) ListView5.SetSelectedKey(selected);
  if (const int row = ListView5.SelectedRow(); row >= 0) ListView5_ItemClick(row);
}

}  // namespace startup
