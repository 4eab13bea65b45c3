#include "tasks/process_list.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "common/ascii.h"
#include "common/debug_log.h"

namespace tasks {
namespace {

constexpr std::string_view kKilobyteFormat = "##,##0";
constexpr char kCr = '\r';

// The captions until a language file names them, and how each column stands.
struct ColumnLook {
  const char* caption;
  ui::Alignment alignment;
  int width;  // twips
};
constexpr std::array<ColumnLook, kProcessColumnCount> kColumns = {{
    {"Name", ui::Alignment::Left, 1800},
    {"CPU", ui::Alignment::Center, 600},
    {"CPU Time", ui::Alignment::Right, 1100},
    {"Working Set (KB)", ui::Alignment::Right, 1300},
    {"Peak Working Set (KB)", ui::Alignment::Right, 1300},
    {"Page File (KB)", ui::Alignment::Right, 1200},
    {"Peak Page File (KB)", ui::Alignment::Right, 1200},
    {"Priority", ui::Alignment::Center, 900},
    {"User", ui::Alignment::Left, 1200},
    {"Threads", ui::Alignment::Left, 800},
    {"Page Faults", ui::Alignment::Left, 1100},
    {"Type", ui::Alignment::Center, 1100},
    {"PID", ui::Alignment::Left, 700},
    {"Path", ui::Alignment::Left, 3600},
    {"Parent PID", ui::Alignment::Right, 1000},
    {"Publisher", ui::Alignment::Left, 1800},
    {"I/O Read (KB/s)", ui::Alignment::Right, 1200},
    {"I/O Write (KB/s)", ui::Alignment::Right, 1200},
    {"I/O Total (KB)", ui::Alignment::Right, 1300},
}};
constexpr int kIoColumns[] = {kIoReadColumn, kIoWriteColumn, kIoTotalColumn};

constexpr int kMemoryColumns[4] = {kWorkingSetColumn, kPeakWorkingSetColumn, kPagefileColumn, kPeakPagefileColumn};

std::int64_t KilobytesOf(std::uint64_t bytes) {
  return static_cast<std::int64_t>(common::RoundHalfEven(static_cast<double>(bytes) / 1024.0));
}

std::array<std::int64_t, 4> KilobyteFigures(const platform::ProcessMemory& memory) {
  return {KilobytesOf(memory.workingSet), KilobytesOf(memory.peakWorkingSet), KilobytesOf(memory.pagefileUsage),
          KilobytesOf(memory.peakPagefileUsage)};
}

std::uint64_t CpuUnits(const platform::ProcessTimes& times) { return times.kernel + times.user; }

}  // namespace

ProcessList::ProcessList(ui::ListView& list, ProcessSources sources)
    : list_(list),
      sources_(std::move(sources)),
      owners_(sources_.processes),
      publishers_(list_, kPublisherColumn, sources_.trust, sources_.texts) {}

void ProcessList::AddColumns() {
  if (list_.ColumnCount() != 0) return;
  for (const ColumnLook& column : kColumns) list_.AddColumn(column.caption, column.width, column.alignment);
  // Off until the user shows them.
  for (const int column : kIoColumns) list_.SetColumnShown(column, false);
}

void ProcessList::Clear() {
  publishers_.DropWaiting();
  list_.Clear();
  tracked_.clear();
}

ProcessFacts ProcessList::ReadProcess(const platform::ProcessEntry& entry, const MainWindows& windows) {
  platform::Processes& processes = sources_.processes;
  ProcessFacts facts;
  facts.entry = entry;
  facts.priorityClass = processes.PriorityClass(entry.id);
  facts.imagePath = TranslateImagePath(processes.ImagePath(entry.id), sources_.windowsFolder);
  facts.hasVisibleMainWindow = windows.HasVisibleMainWindow(entry.id);
  facts.mainWindowTitle = windows.GetMainWindowTitle(entry.id, facts.imagePath);
  return facts;
}

void ProcessList::WriteCell(const std::string& key, int column, const std::string& text) {
  if (list_.TextOf(key, column) == text) return;
  ++cellsChanged_;
  list_.SetText(key, column, text);
}

std::string ProcessList::Kilobytes(std::int64_t kb) const {
  return common::FormatNumber(static_cast<double>(kb), kKilobyteFormat, sources_.separators);
}

void ProcessList::ShowIo(const std::string& key, Tracked& tracked, const platform::ProcessIo& io,
                         std::uint64_t elapsed) {
  // Hidden columns cost only the counts kept for the next rates; a column
  // the user shows is filled by the next refresh.
  if (std::any_of(std::begin(kIoColumns), std::end(kIoColumns), [this](int column) { return list_.ColumnShown(column); })) {
    WriteCell(key, kIoReadColumn, Kilobytes(KilobytesPerSecond(tracked.ioRead, io.readBytes, elapsed)));
    WriteCell(key, kIoWriteColumn, Kilobytes(KilobytesPerSecond(tracked.ioWrite, io.writeBytes, elapsed)));
    WriteCell(key, kIoTotalColumn, Kilobytes(KilobytesOf(TotalIo(io))));
  }
  tracked.ioRead = io.readBytes;
  tracked.ioWrite = io.writeBytes;
}

void ProcessList::ShowMemory(const std::string& key, Tracked& tracked, const platform::ProcessMemory& memory) {
  const std::array<std::int64_t, 4> figures = KilobyteFigures(memory);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (figures[i] == tracked.kb[i]) continue;
    tracked.kb[i] = figures[i];
    WriteCell(key, kMemoryColumns[i], Kilobytes(figures[i]));
    list_.SetCellTag(key, kMemoryColumns[i], std::to_string(figures[i]));
  }
}

void ProcessList::AddProcessRow(const ProcessFacts& facts, std::string_view type, std::string_view cpuText,
                                PublisherColumn::Look look) {
  const platform::ProcessEntry& entry = facts.entry;
  const std::string key = ProcessKey(entry.id);
  Tracked tracked;
  tracked.creation = entry.times.creation;
  tracked.cpuUnits = CpuUnits(entry.times);
  tracked.sampledAt = sources_.processes.SystemTimeNow();
  const std::array<std::int64_t, 4> kb = KilobyteFigures(entry.memory);
  std::copy(kb.begin(), kb.end(), tracked.kb);

  std::vector<std::string> texts(kProcessColumnCount);
  texts[kNameColumn - 1] = entry.name;
  texts[kCpuColumn - 1] = cpuText;
  texts[kCpuTimeColumn - 1] = FormatCpuTime(CpuUnits(entry.times));
  for (std::size_t i = 0; i < kb.size(); ++i) texts[kMemoryColumns[i] - 1] = Kilobytes(kb[i]);
  texts[kPriorityColumn - 1] = facts.priorityClass ? std::string(PriorityName(*facts.priorityClass)) : std::string();
  texts[kThreadsColumn - 1] = std::to_string(entry.threads);
  texts[kPageFaultsColumn - 1] = std::to_string(entry.memory.pageFaults);
  texts[kTypeColumn - 1] = type.empty() ? std::string("Other") : std::string(type);
  texts[kIdColumn - 1] = std::to_string(entry.id);
  texts[kPathColumn - 1] = facts.imagePath;
  texts[kParentColumn - 1] = std::to_string(entry.parentId);
  texts[kIoReadColumn - 1] = Kilobytes(0);
  texts[kIoWriteColumn - 1] = Kilobytes(0);
  texts[kIoTotalColumn - 1] = Kilobytes(KilobytesOf(TotalIo(entry.io)));
  tracked.ioRead = entry.io.readBytes;
  tracked.ioWrite = entry.io.writeBytes;
  if (!list_.AddRow(key, std::move(texts))) return;
  ++cellsChanged_;
  tracked_[entry.id] = tracked;

  const platform::FileInfo info = sources_.files.GetFileInfo(facts.imagePath);
  for (std::size_t i = 0; i < kb.size(); ++i) list_.SetCellTag(key, kMemoryColumns[i], std::to_string(kb[i]));
  list_.SetCellTag(key, kCpuColumn, std::to_string(tracked.creation));
  list_.SetCellTag(key, kCpuTimeColumn, generationMark_);
  list_.SetCellTag(key, kPriorityColumn, facts.mainWindowTitle);
  list_.SetCellTag(key, kUserColumn,
                   std::string(facts.hasVisibleMainWindow ? kHasVisibleMainWindow : kNoVisibleMainWindow));
  list_.SetCellTag(key, kThreadsColumn, info.company);
  list_.SetCellTag(key, kTypeColumn, info.description);
  publishers_.Show(key, facts.imagePath, look);
}

void ProcessList::BuildProcessList() {
  // Without the privilege the list still shows what the user's own rights reach.
  common::Traced(sources_.processes.EnableDebugPrivilege(), "enabling the debug privilege");
  generationMark_ = "$";
  Clear();
  const auto snapshot = sources_.processes.Snapshot();
  if (!snapshot || snapshot->empty()) return;
  const MainWindows windows(sources_.processes.TopWindows());
  ProcessClassifier classifier;
  // The first entry is the idle pseudo-process, never listed.
  for (std::size_t i = 1; i < snapshot->size(); ++i) {
    const platform::ProcessEntry& entry = (*snapshot)[i];
    classifier.Record(entry);
    const ProcessFacts facts = ReadProcess(entry, windows);
    // A build looks at every file again: one may have been replaced since.
    AddProcessRow(facts, classifier.Classify(entry.parentId, facts.hasVisibleMainWindow), "0",
                  PublisherColumn::Look::Again);
  }
}

bool ProcessList::UpdateRow(const std::string& key, const platform::ProcessEntry& entry, std::uint64_t now,
                            RefreshOutcome& outcome) {
  const std::string& name = list_.TextOf(key, kNameColumn);
  if (name.empty() || name != entry.name) return false;
  Tracked& tracked = tracked_[entry.id];
  if (tracked.creation != entry.times.creation) return false;

  list_.SetCellTag(key, kCpuTimeColumn, generationMark_);
  const std::uint64_t units = CpuUnits(entry.times);
  const auto percent = CpuPercent(tracked.cpuUnits, units, now - tracked.sampledAt, sources_.processorCount);
  if (percent) WriteCell(key, kCpuColumn, std::to_string(*percent));
  // The time a process has used grows while it runs; it is written only
  // when it moved.
  if (units != tracked.cpuUnits) WriteCell(key, kCpuTimeColumn, FormatCpuTime(units));
  ShowIo(key, tracked, entry.io, now - tracked.sampledAt);
  tracked.cpuUnits = units;
  tracked.sampledAt = now;
  ShowMemory(key, tracked, entry.memory);

  if (list_.TextOf(key, kPathColumn).empty() && entry.id > 4) {
    if (common::EqualsIgnoringCase(list_.TextOf(key, kTypeColumn), "APPLICATION")) {
      // Its main window may be the only way it shows its path: drop it now
      // and let the next refresh list it afresh.
      list_.SetCellTag(key, kCpuTimeColumn, {});
    } else if (!common::EqualsIgnoringCase(entry.name, "audiodg.exe")) {
      // The audio engine never gives its path; asking again only costs.
      const std::string path =
          TranslateImagePath(sources_.processes.ImagePath(entry.id), sources_.windowsFolder);
      if (!path.empty()) {
        WriteCell(key, kPathColumn, path);
        publishers_.Show(key, path, PublisherColumn::Look::IfUnknown);
        outcome.iconsReloaded = true;
      }
    }
  }
  return true;
}

void ProcessList::FollowMainWindow(const std::string& key, const platform::ProcessEntry& entry,
                                   const MainWindows& windows, const ProcessClassifier& classifier,
                                   RefreshOutcome& outcome) {
  const bool shown = windows.HasVisibleMainWindow(entry.id);
  const std::string_view flag = shown ? kHasVisibleMainWindow : kNoVisibleMainWindow;
  if (list_.CellTagOf(key, kUserColumn) != flag) {
    list_.SetCellTag(key, kUserColumn, std::string(flag));
    outcome.applicationsChanged = true;
  }
  list_.SetCellTag(key, kPriorityColumn, windows.GetMainWindowTitle(entry.id, list_.TextOf(key, kPathColumn)));
  WriteCell(key, kTypeColumn, std::string(classifier.Classify(entry.parentId, shown)));
}

void ProcessList::RemoveRow(const std::string& key) {
  if (const auto id = ParseProcessId(list_.TextOf(key, kIdColumn))) tracked_.erase(*id);
  list_.RemoveRow(key);
  if (OnRowRemoved) OnRowRemoved(key);
}

RefreshOutcome ProcessList::RefreshProcessList() {
  RefreshOutcome outcome;
  cellsChanged_ = 0;
  generationMark_ = std::string(NextGenerationMark(generationMark_));
  const auto snapshot = sources_.processes.Snapshot();
  // The figures of every process are of the snapshot's moment.
  const std::uint64_t now = sources_.processes.SystemTimeNow();
  ProcessClassifier classifier;
  if (snapshot) {
    const MainWindows windows(sources_.processes.TopWindows());
    for (std::size_t i = 1; i < snapshot->size(); ++i) {
      const platform::ProcessEntry& entry = (*snapshot)[i];
      classifier.Record(entry);
      const std::string key = ProcessKey(entry.id);
      const bool listed = list_.HasKey(key);
      if (listed && UpdateRow(key, entry, now, outcome)) {
        FollowMainWindow(key, entry, windows, classifier, outcome);
        continue;
      }
      if (listed) {
        // The ID belongs to another process now.
        RemoveRow(key);
        ++outcome.removed;
      }
      const ProcessFacts facts = ReadProcess(entry, windows);
      // Programs start every few seconds; a file checked before is not read
      // again on the refresh's account.
      AddProcessRow(facts, classifier.Classify(entry.parentId, facts.hasVisibleMainWindow), "0",
                    PublisherColumn::Look::IfUnknown);
      ++outcome.added;
      outcome.iconsReloaded = true;
      if (facts.hasVisibleMainWindow) outcome.applicationsChanged = true;
    }
  }
  std::vector<std::string> ended;
  list_.ForEachKey([&](const std::string& key) {
    if (list_.CellTagOf(key, kCpuTimeColumn) != generationMark_) ended.push_back(key);
  });
  for (const std::string& key : ended) RemoveRow(key);
  outcome.removed += static_cast<int>(ended.size());
  if (outcome.iconsReloaded) GetProcessIcon();
  outcome.cellsChanged = cellsChanged_;
  return outcome;
}

void ProcessList::GetProcessIcon() {
  std::vector<std::pair<std::string, platform::ProcessId>> ownerless;
  list_.ForEachKey([&](const std::string& key) {
    if (!list_.TextOf(key, kUserColumn).empty()) return;
    if (const auto id = RowProcessId(key)) ownerless.emplace_back(key, *id);
  });
  for (const auto& [key, id] : ownerless) {
    const std::string owner = owners_.GetProcessOwner(id);
    if (!owner.empty()) list_.SetText(key, kUserColumn, owner);
  }
  sources_.icons.ApplyTo(list_, kPathColumn, default_image::Program);
}

std::string ProcessList::GetParentProcessName(const std::string& parentId) const {
  for (const std::string& key : list_.KeysInOrder())
    if (list_.TextOf(key, kIdColumn) == parentId) return list_.TextOf(key, kNameColumn);
  return {};
}

std::string ProcessList::DetailsLine(std::string_view key) const {
  std::string line = "Title: " + list_.CellTagOf(key, kPriorityColumn);
  line += kCr;
  line += "Company: " + list_.CellTagOf(key, kThreadsColumn);
  line += kCr;
  line += "Description : " + list_.CellTagOf(key, kTypeColumn);
  line += kCr;
  line += "Parent Process: " + GetParentProcessName(list_.TextOf(key, kParentColumn));
  return line;
}

std::optional<platform::ProcessId> ProcessList::RowProcessId(std::string_view key) const {
  return ParseProcessId(list_.TextOf(key, kIdColumn));
}

std::uint64_t ProcessList::CreationTime(std::string_view key) const {
  const auto id = RowProcessId(key);
  if (!id) return 0;
  const auto it = tracked_.find(*id);
  return it == tracked_.end() ? 0 : it->second.creation;
}

}  // namespace tasks
