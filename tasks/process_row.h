#pragma once
// A process row of the lists: its columns, and the small rules that turn
// what the system says about a process into the row's texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/text_edit.h"
#include "platform/processes.h"

namespace tasks {

// Column numbers of a process row (1 is the row's own text). The comment
// names the hidden value each column carries.
enum ProcessColumn : int {
  kNameColumn = 1,
  kCpuColumn = 2,          // the process's creation time: with the ID, who the row is
  kCpuTimeColumn = 3,      // GenerationMark of the last refresh that saw the process
  kWorkingSetColumn = 4,   // the KB figure shown, as a number
  kPeakWorkingSetColumn = 5,
  kPagefileColumn = 6,
  kPeakPagefileColumn = 7,
  kPriorityColumn = 8,     // the main window's title
  kUserColumn = 9,         // "-1" when the process has a visible main window, else "0"
  kThreadsColumn = 10,     // company name from the file's version data
  kPageFaultsColumn = 11,
  kTypeColumn = 12,        // file description from the version data
  kIdColumn = 13,
  kPathColumn = 14,
  kParentColumn = 15,
  kPublisherColumn = 16,   // the file whose signer the column shows: the path, once the row has one
  // Bytes read and written per second since the last refresh, and all the
  // process has transferred, in KB; hidden until the user shows them.
  kIoReadColumn = 17,
  kIoWriteColumn = 18,
  kIoTotalColumn = 19,
};
inline constexpr int kProcessColumnCount = 19;

// The hidden value of the user column: whether the process shows a main window.
inline constexpr std::string_view kHasVisibleMainWindow = "-1";
inline constexpr std::string_view kNoVisibleMainWindow = "0";

// The key of a process row.
std::string ProcessKey(platform::ProcessId id);

// A process ID as a list shows it: decimal digits only, within 32 bits;
// empty for anything else.
std::optional<platform::ProcessId> ParseProcessId(std::string_view text);

// "Idle", "Normal", "High", "RealTime", or "" for any other class.
std::string_view PriorityName(std::uint32_t priorityClass);

// Hours, minutes and seconds of CPU time (100-ns units), each at least two
// digits: "00:01:05", "27:00:00".
std::string FormatCpuTime(std::uint64_t units);

// A path as the system may give it for a process started early
// ("\SystemRoot\System32\smss.exe", "\??\C:\Windows\system32\csrss.exe") as
// a plain one; `windowsFolder` ends in "\". Both forms are case-sensitive.
std::string TranslateImagePath(std::string path, std::string_view windowsFolder);

// The part after the last "\", extension kept; the list tools' icons use it too.
using common::FileNamePart;

// The generation mark after a flip: "$" becomes "%", anything else "$".
std::string_view NextGenerationMark(std::string_view mark);

// A process's CPU use between two readings of its own times, in percent of
// the whole machine, rounded (halves to even); a process that used any time
// shows at least 1. Empty when the readings do not span any time.
std::optional<int> CpuPercent(std::uint64_t cpuUnitsBefore, std::uint64_t cpuUnitsNow, std::uint64_t elapsedUnits,
                              unsigned processorCount);

// Bytes moved between two readings, per second, in whole KB (halves to
// even); 0 when the readings span no time or the count went back.
std::int64_t KilobytesPerSecond(std::uint64_t bytesBefore, std::uint64_t bytesNow, std::uint64_t elapsedUnits);

// All a process has transferred, in bytes.
std::uint64_t TotalIo(const platform::ProcessIo& io);

// The type of a process by its parent, as seen so far in one pass over a
// snapshot: only processes recorded earlier in the pass count as parents,
// so the result depends on the snapshot's order. A process with a visible
// main window is an application whoever started it, as the applications
// view shows it.
class ProcessClassifier {
 public:
  // Notes the process if its name is one the types are told by.
  void Record(const platform::ProcessEntry& entry);
  // "Service", "Application", "System" or "Other".
  std::string_view Classify(platform::ProcessId parentId, bool hasVisibleMainWindow) const;

 private:
  static constexpr platform::ProcessId kNone = 0xFFFFFFFFu;
  platform::ProcessId services_ = kNone;
  platform::ProcessId explorer_ = kNone;
  platform::ProcessId system_[5] = {kNone, kNone, kNone, kNone, kNone};
};

}  // namespace tasks
