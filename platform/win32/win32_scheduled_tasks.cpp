#include "platform/win32/win32_scheduled_tasks.h"

#include <windows.h>
#include <objbase.h>
#include <taskschd.h>

#include <optional>
#include <string>


#include "common/utf.h"
#include "platform/win32/bstr.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

// A connection to the local scheduler for one call. The calls come from
// worker threads that hold no apartment of their own, so each joins the
// multithreaded one for as long as it talks to the scheduler.
class SchedulerSession {
 public:
  SchedulerSession() : com_(COINIT_MULTITHREADED) {
    if (!com_.usable()) return;
    ComPtr<ITaskService> service;
    if (FAILED(::CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService,
                                  service.put_void())))
      return;
    // Empty variants: this machine, the calling user.
    VARIANT none;
    ::VariantInit(&none);
    if (FAILED(service->Connect(none, none, none, none))) return;
    service_ = std::move(service);
  }

  explicit operator bool() const { return static_cast<bool>(service_); }

  ComPtr<ITaskFolder> Folder(std::string_view path) const {
    ComPtr<ITaskFolder> folder;
    const UniqueBstr name = MakeBstr(path);
    if (!name || FAILED(service_->GetFolder(name.get(), folder.put()))) folder.reset();
    return folder;
  }

  ComPtr<IRegisteredTask> Task(std::string_view path) const {
    ComPtr<IRegisteredTask> task;
    const ComPtr<ITaskFolder> root = Folder("\\");
    const UniqueBstr name = MakeBstr(path);
    if (!root || !name || FAILED(root->GetTask(name.get(), task.put()))) task.reset();
    return task;
  }

 private:
  // Declared first so that COM outlives the interfaces released before it.
  ComInitialization com_;
  ComPtr<ITaskService> service_;
};

VARIANT IndexVariant(LONG index) {
  VARIANT value;
  ::VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = index;
  return value;
}

TaskTriggerKind KindOf(TASK_TRIGGER_TYPE2 type) {
  switch (type) {
    case TASK_TRIGGER_LOGON:
      return TaskTriggerKind::Logon;
    case TASK_TRIGGER_BOOT:
      return TaskTriggerKind::Boot;
    default:
      return TaskTriggerKind::Other;
  }
}

std::vector<TaskTriggerKind> TriggersOf(ITaskDefinition& definition) {
  std::vector<TaskTriggerKind> kinds;
  ComPtr<ITriggerCollection> triggers;
  LONG count = 0;
  if (FAILED(definition.get_Triggers(triggers.put())) || !triggers || FAILED(triggers->get_Count(&count)))
    return kinds;
  // The scheduler's collections count from 1.
  for (LONG index = 1; index <= count; ++index) {
    ComPtr<ITrigger> trigger;
    TASK_TRIGGER_TYPE2 type = TASK_TRIGGER_EVENT;
    if (SUCCEEDED(triggers->get_Item(index, trigger.put())) && trigger && SUCCEEDED(trigger->get_Type(&type)))
      kinds.push_back(KindOf(type));
  }
  return kinds;
}

std::string CommandOf(ITaskDefinition& definition) {
  std::string command;
  ComPtr<IActionCollection> actions;
  LONG count = 0;
  if (FAILED(definition.get_Actions(actions.put())) || !actions || FAILED(actions->get_Count(&count)))
    return command;
  for (LONG index = 1; index <= count; ++index) {
    ComPtr<IAction> action;
    ComPtr<IExecAction> exec;
    if (FAILED(actions->get_Item(index, action.put())) || !action ||
        FAILED(action->QueryInterface(IID_IExecAction, exec.put_void())))
      continue;  // a mail, a message or a COM handler runs no program
    UniqueBstr path, arguments;
    exec->get_Path(path.put());
    exec->get_Arguments(arguments.put());
    std::string one = BstrText(path);
    if (const std::string more = BstrText(arguments); !more.empty()) one += " " + more;
    command += (command.empty() ? "" : "; ") + one;
  }
  return command;
}

std::optional<ScheduledTask> RowOf(IRegisteredTask& task) {
  ScheduledTask row;
  UniqueBstr path, name;
  VARIANT_BOOL enabled = VARIANT_FALSE;
  if (FAILED(task.get_Path(path.put()))) return std::nullopt;
  task.get_Name(name.put());
  task.get_Enabled(&enabled);
  row.path = BstrText(path);
  row.name = BstrText(name);
  row.enabled = enabled != VARIANT_FALSE;
  ComPtr<ITaskDefinition> definition;
  if (SUCCEEDED(task.get_Definition(definition.put())) && definition) {
    row.triggers = TriggersOf(*definition.get());
    row.command = CommandOf(*definition.get());
  }
  return row;
}

// Some schedulers (Wine's) cannot count the tasks of a folder. Their names
// are then those of the files in the folder where the scheduler keeps its
// tasks, and each task is still read through the scheduler by its path.
void AddTasksByStoreFolder(ITaskFolder& folder, std::string_view folderPath, std::vector<ScheduledTask>& tasks) {
  wchar_t system[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const std::string prefix = folderPath == "\\" ? std::string("\\") : std::string(folderPath) + "\\";
  const std::wstring pattern = std::wstring(system, length) + L"\\Tasks" + common::Widen(prefix) + L"*";
  WIN32_FIND_DATAW found{};
  const UniqueFindHandle search(::FindFirstFileW(pattern.c_str(), &found));
  if (!search) return;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;  // sub-folders come through GetFolders
    ComPtr<IRegisteredTask> task;
    const UniqueBstr name = MakeBstr(common::Narrow(found.cFileName));
    if (name && SUCCEEDED(folder.GetTask(name.get(), task.put())) && task)
      if (auto row = RowOf(*task.get())) tasks.push_back(std::move(*row));
  } while (::FindNextFileW(search.get(), &found));
}

void AddTasks(ITaskFolder& folder, std::vector<ScheduledTask>& tasks) {
  UniqueBstr folderPath;
  folder.get_Path(folderPath.put());
  ComPtr<IRegisteredTaskCollection> registered;
  LONG count = 0;
  if (SUCCEEDED(folder.GetTasks(TASK_ENUM_HIDDEN, registered.put())) && registered &&
      SUCCEEDED(registered->get_Count(&count))) {
    for (LONG index = 1; index <= count; ++index) {
      ComPtr<IRegisteredTask> task;
      if (SUCCEEDED(registered->get_Item(IndexVariant(index), task.put())) && task)
        if (auto row = RowOf(*task.get())) tasks.push_back(std::move(*row));
    }
  } else {
    AddTasksByStoreFolder(folder, BstrText(folderPath), tasks);
  }
  ComPtr<ITaskFolderCollection> folders;
  if (FAILED(folder.GetFolders(0, folders.put())) || !folders || FAILED(folders->get_Count(&count))) return;
  for (LONG index = 1; index <= count; ++index) {
    ComPtr<ITaskFolder> child;
    if (SUCCEEDED(folders->get_Item(IndexVariant(index), child.put())) && child) AddTasks(*child.get(), tasks);
  }
}

}  // namespace

std::optional<std::vector<ScheduledTask>> Win32ScheduledTasks::List() {
  const SchedulerSession session;
  if (!session) return std::nullopt;
  const ComPtr<ITaskFolder> root = session.Folder("\\");
  if (!root) return std::nullopt;
  std::vector<ScheduledTask> tasks;
  AddTasks(*root.get(), tasks);
  return tasks;
}

bool Win32ScheduledTasks::SetEnabled(std::string_view path, bool enabled) {
  const SchedulerSession session;
  if (!session) return false;
  const ComPtr<IRegisteredTask> task = session.Task(path);
  return task && SUCCEEDED(task->put_Enabled(enabled ? VARIANT_TRUE : VARIANT_FALSE));
}

bool Win32ScheduledTasks::Delete(std::string_view path) {
  const SchedulerSession session;
  if (!session) return false;
  // A task is deleted by its name from the folder that holds it.
  const std::size_t cut = path.rfind('\\');
  if (cut == std::string_view::npos || cut + 1 == path.size()) return false;
  const ComPtr<ITaskFolder> folder = session.Folder(cut == 0 ? std::string_view("\\") : path.substr(0, cut));
  const UniqueBstr name = MakeBstr(path.substr(cut + 1));
  return folder && name && SUCCEEDED(folder->DeleteTask(name.get(), 0));
}

}  // namespace platform::win32
