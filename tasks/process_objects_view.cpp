/*
 * Lists what one process holds, as chosen from a drop-down of a main list's rows. FillProcessCombo
 * fills rowKeys_, names_ and ids_ in one loop, so one index names the same row in all three;
 * ChooseRow, ChosenRow and ChosenProcess turn that index into a key or an ID. ShowProcessObjects
 * drops any listing under way, empties both lists and starts a background task. The task reads the
 * modules or the key handles through the static readers and returns a closure that fills the list
 * through ShowModules or ShowKeys.
 */
#include "tasks/process_objects_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/ascii.h"
#include "common/numbers.h"
#include "common/text_edit.h"
#include "tasks/process_row.h"

namespace tasks {
namespace {

// ReadKeys lists a handle only when its name information equals this text exactly, with case
// counting.
constexpr std::string_view kKeyType = "Key";

struct ColumnLook {
  const char* caption;
  int width;  // twips
};
// The array's order is the column order, so the enum below counts from 1 with the path first, as
// kModulePathColumn does.
constexpr std::array<ColumnLook, 6> kModuleColumns = {{
    {"Path", 4200},
    {"Description", 2400},
    {"Company Name", 2000},
    {"File Size", 1000},
    {"Version", 1500},
    {"Copyright", 2600},
}};
enum ModuleColumn : int {
  kModuleDescription = 2,
  kModuleCompany,
  kModuleSize,
  kModuleVersion,
  kModuleCopyright,
};
constexpr int kKeyColumnWidth = 9000;

// Converts bytes to kilobytes, rounded by RoundHalfEven; for example, 3072 bytes shows as "3 KB"
// and 0 bytes as "0 KB".
std::string SizeInKilobytes(std::uint64_t bytes) {
  const double kb = common::RoundHalfEven(static_cast<double>(bytes) / 1024.0);
  return std::to_string(static_cast<std::uint64_t>(kb)) + " KB";
}

}  // namespace

ProcessObjectsView::ProcessObjectsView(ui::ListView& ListView6, ui::ListView& ListView8, ui::ComboBox& Combo6,
                                       ui::ComboBox& Combo7, ProcessObjectsSources sources)
    : modules_(ListView6), keys_(ListView8), names_(Combo6), ids_(Combo7), sources_(std::move(sources)) {}

void ProcessObjectsView::AddColumns() {
  // Columns are added only to an empty list, so a second call adds none; the looks below are set
  // again on every call.
  if (modules_.ColumnCount() == 0)
    for (const ColumnLook& column : kModuleColumns) modules_.AddColumn(column.caption, column.width);
  if (keys_.ColumnCount() == 0) keys_.AddColumn("Registry Key", kKeyColumnWidth);
  for (ui::ListView* list : {&modules_, &keys_}) {
    list->SetFullRowSelect(true);
    list->SetGridLines(true);
    list->SetSmallIcons(&sources_.icons.Images());
  }
  names_.SetStyle(ui::ComboBox::Style::DropDownList);
  ids_.SetVisible(false);
}

void ProcessObjectsView::FillProcessCombo(const ui::ListView& list, int idColumn) {
  names_.Clear();
  ids_.Clear();
  modules_.Clear();
  // TextOf(key) with no column gives the row's first text. ChosenProcess relies on ids_ having an
  // entry at each place names_ has one.
  rowKeys_ = list.KeysInOrder();
  for (const std::string& key : rowKeys_) {
    names_.AddItem(list.TextOf(key));
    ids_.AddItem(list.TextOf(key, idColumn));
  }
}

void ProcessObjectsView::ChooseRow(std::string_view key) {
  // Keys match ignoring case; an empty key or one not listed gives index -1, so nothing is chosen.
  const auto entry = std::find_if(rowKeys_.begin(), rowKeys_.end(),
                                  [key](const std::string& row) { return common::EqualsIgnoringCase(row, key); });
  names_.SetListIndex(key.empty() || entry == rowKeys_.end() ? -1 : static_cast<int>(entry - rowKeys_.begin()));
}

const std::string& ProcessObjectsView::ChosenRow() const {
  // Lets a reference be returned when nothing is chosen.
  static const std::string kNone;
  const int index = names_.ListIndex();
  return index >= 0 && index < static_cast<int>(rowKeys_.size()) ? rowKeys_[index] : kNone;
}

std::optional<platform::ProcessId> ProcessObjectsView::ChosenProcess() const {
  const int index = names_.ListIndex();
  // The bound is ids_'s count, so a names_ entry without an ID entry counts as no choice.
  if (index < 0 || index >= ids_.ListCount()) return std::nullopt;
  return ParseProcessId(ids_.List(index));
}

void ProcessObjectsView::ShowProcessObjects(platform::ProcessId id, ObjectsMode mode) {
  // Cancelling first keeps an older listing's result out of the lists just emptied. The worker
  // gets its own copy of sources_ and ignores its stop token.
  listing_.Cancel();
  modules_.Clear();
  keys_.Clear();
  listing_.Start([this, sources = sources_, id, mode](std::stop_token) -> ui::BackgroundTask::Completion {
    if (mode == ObjectsMode::Modules)
      return [this, modules = ReadModules(sources, id)]() mutable { ShowModules(std::move(modules)); };
    return [this, names = ReadKeys(sources, id)] { ShowKeys(names); };
  });
}

std::optional<platform::ProcessId> ProcessObjectsView::ShowChosenProcessObjects(ObjectsMode mode) {
  const auto id = ChosenProcess();
  if (id) {
    ShowProcessObjects(*id, mode);
  } else {
    // With no valid choice, the lists are emptied just as a new listing would empty them, but
    // nothing is started.
    listing_.Cancel();
    modules_.Clear();
    keys_.Clear();
  }
  return id;
}

std::vector<ProcessObjectsView::Module> ProcessObjectsView::ReadModules(const ProcessObjectsSources& sources,
                                                                        platform::ProcessId id) {
  std::vector<Module> modules;
  for (const std::string& raw : sources.objects.ModulePaths(id)) {
    // The file info is read from the translated path, which is also the path the row shows.
    std::string path = TranslateImagePath(raw, sources.windowsFolder);
    platform::FileInfo info = sources.files.GetFileInfo(path);
    modules.push_back({std::move(path), std::move(info)});
  }
  return modules;
}

std::vector<std::string> ProcessObjectsView::ReadKeys(const ProcessObjectsSources& sources, platform::ProcessId id) {
  clsOpenedHandles handles(sources.processes, sources.objects);
  handles.Refresh(id);
  std::vector<std::string> names;
  // Only entries whose process ID is `id` and whose type is the key type are kept.
  for (int i = 0; i < handles.Count(); ++i)
    if (handles.GetProcessID(i) == id && handles.GetNameInformation(i) == kKeyType)
      names.push_back(handles.GetObjectName(i));
  return names;
}

void ProcessObjectsView::ShowModules(std::vector<Module> modules) {
  int loaded = 0;
  for (Module& module : modules) {
    platform::FileInfo& info = module.info;
    // Modules may repeat a path, so a row is keyed by its place in the load order.
    modules_.AddRow(std::to_string(++loaded),
                    {std::move(module.path), std::move(info.description), std::move(info.company),
                     SizeInKilobytes(info.size), std::move(info.version), std::move(info.copyright)},
                    default_image::Module);
  }
  sources_.icons.ApplyTo(modules_, 0, default_image::Module);
}

void ProcessObjectsView::ShowKeys(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Each name is checked against the rows already added, including those from earlier in this
    // same batch, so a key opened twice shows once.
    if (IsKeyListed(name)) continue;
    std::string shown = common::AsciiUpper(name);
    keys_.AddRow(shown, {shown}, default_image::RegistryKey);
  }
}

bool ProcessObjectsView::IsKeyListed(std::string_view name) const {
  // Matching keys works by comparing every row's text; ForEachKey visits all rows, and `listed ||`
  // skips comparing once a match is found.
  const std::string_view trimmed = common::TrimBlanks(name);
  if (trimmed.empty()) return true;
  bool listed = false;
  keys_.ForEachKey([&](const std::string& key) { listed = listed || common::EqualsIgnoringCase(keys_.TextOf(key), trimmed); });
  return listed;
}

void ProcessObjectsView::Clear() {
  // Clearing rowKeys_ with the drop-downs makes ChosenRow return "" and ChosenProcess return
  // nothing.
  listing_.Cancel();
  modules_.Clear();
  keys_.Clear();
  names_.Clear();
  ids_.Clear();
  rowKeys_.clear();
}

}  // namespace tasks
