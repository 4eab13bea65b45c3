#pragma once
// The live process list: one row per running process, built from a
// snapshot and then kept up to date in place. A refresh rewrites only the
// cells whose figures changed, adds the processes that started and drops
// those that ended, so the window repaints what changed and nothing else.
//
// A process is its ID and its creation time: an ID that the system gave to a
// new process is a new row, never an old row with a stranger's figures.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "common/numbers.h"
#include "i18n/language_texts.h"
#include "platform/file_trust.h"
#include "platform/file_versions.h"
#include "platform/processes.h"
#include "listutil/icon_cache.h"
#include "tasks/main_windows.h"
#include "tasks/owner_names.h"
#include "tasks/process_row.h"
#include "tasks/publisher_column.h"
#include "ui/list_view.h"

namespace tasks {

// What the list needs from the machine.
struct ProcessSources {
  platform::Processes& processes;
  platform::FileVersions& files;
  IconCache& icons;
  std::string windowsFolder;    // with a trailing "\"
  unsigned processorCount = 1;  // every processor, for the CPU share of the machine
  const common::NumberSeparators& separators;  // the user's, read at start
  // Who signed each program, and the language the column's texts are in.
  platform::FileTrust& trust;
  const i18n::LanguageTexts& texts;
};

// What one refresh did.
struct RefreshOutcome {
  int cellsChanged = 0;  // texts rewritten
  int added = 0;
  int removed = 0;
  bool iconsReloaded = false;
  bool applicationsChanged = false;  // a process with a visible main window started
};

// What is read of a process when its row is made: its snapshot entry, with
// its times and memory, and what only the process itself can tell.
struct ProcessFacts {
  platform::ProcessEntry entry;
  std::optional<std::uint32_t> priorityClass;
  std::string imagePath;
  bool hasVisibleMainWindow = false;
  std::string mainWindowTitle;
};

class ProcessList {
 public:
  ProcessList(ui::ListView& list, ProcessSources sources);

  // Adds the 15 columns (once).
  void AddColumns();
  // Empties the list and fills it from a new snapshot.
  void BuildProcessList();
  // One refresh pass; see the file comment.
  RefreshOutcome RefreshProcessList();
  // Icons of every row from the path column, and the user of rows that lack one.
  void GetProcessIcon();
  // Empties the list (and what is kept about its rows).
  void Clear();

  const std::string& GenerationMark() const { return generationMark_; }
  // The name of the first row whose ID is `parentId`, else "".
  std::string GetParentProcessName(const std::string& parentId) const;
  // The four lines under the list for a row: title, company, description
  // and parent, separated by CR.
  std::string DetailsLine(std::string_view key) const;
  // The creation time a row's process had when the row was made; 0 unknown.
  std::uint64_t CreationTime(std::string_view key) const;
  // The process ID in a row's ID column; empty when it is not a number.
  std::optional<platform::ProcessId> RowProcessId(std::string_view key) const;

  OwnerNames& Owners() { return owners_; }
  // The publishers are checked off the user-interface thread; their answers come later.
  bool CheckingPublishers() const { return publishers_.Checking(); }
  // A row is leaving the list (for the views that mirror it).
  std::function<void(const std::string& key)> OnRowRemoved;

 private:
  // What the list keeps of a process to compute its next figures.
  struct Tracked {
    std::uint64_t creation = 0;
    std::uint64_t cpuUnits = 0;  // kernel + user time at the last reading
    std::uint64_t sampledAt = 0;
    std::int64_t kb[4] = {-1, -1, -1, -1};  // working set, peak, page file, peak
    std::uint64_t ioRead = 0;  // bytes read and written at the last reading
    std::uint64_t ioWrite = 0;
  };

  ProcessFacts ReadProcess(const platform::ProcessEntry& entry, const MainWindows& windows);
  // `look`: whether the row's file is checked again when its answer is known.
  void AddProcessRow(const ProcessFacts& facts, std::string_view type, std::string_view cpuText,
                     PublisherColumn::Look look);
  // Figures of an existing row, from its snapshot entry taken at `now`;
  // false when the row is another process now.
  bool UpdateRow(const std::string& key, const platform::ProcessEntry& entry, std::uint64_t now,
                 RefreshOutcome& outcome);
  // The type, the main window's title and whether it shows, as they are
  // now: a program's window may appear after its row was made, or go.
  void FollowMainWindow(const std::string& key, const platform::ProcessEntry& entry, const MainWindows& windows,
                        const ProcessClassifier& classifier, RefreshOutcome& outcome);
  void RemoveRow(const std::string& key);
  // Writes a cell's text when it differs, and counts it.
  void WriteCell(const std::string& key, int column, const std::string& text);
  std::string Kilobytes(std::int64_t kb) const;
  void ShowMemory(const std::string& key, Tracked& tracked, const platform::ProcessMemory& memory);
  // The transfer rates since the last reading `elapsed` ago, and the total.
  void ShowIo(const std::string& key, Tracked& tracked, const platform::ProcessIo& io, std::uint64_t elapsed);

  ui::ListView& list_;
  ProcessSources sources_;
  OwnerNames owners_;
  PublisherColumn publishers_;
  std::string generationMark_ = "$";
  std::unordered_map<platform::ProcessId, Tracked> tracked_;
  int cellsChanged_ = 0;
};

}  // namespace tasks
