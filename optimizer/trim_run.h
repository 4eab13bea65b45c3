#pragma once
// The trimming commands beside the memory run: emptying the working sets of
// the processes, or the system's standby list. Both free memory at once; the
// price is paging afterwards, when the pages are wanted again. So a run
// acts at once, measures free memory just before and just after, and the
// hard page faults per second over the minute before against the minute
// after. The minute before is already over when the user asks: the paging
// is watched all along, a reading every few seconds.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "common/numbers.h"
#include "i18n/language_texts.h"
#include "platform/memory_trim.h"
#include "platform/system_figures.h"

namespace optimizer {

enum class TrimKind { WorkingSets, StandbyList };

// What the rules run: the memory run unless the user chose a trim in its
// place. Stored as its number.
enum class RuleAction { MemoryRun = 0, TrimWorkingSets = 1, PurgeStandbyList = 2 };

// How long the paging is watched on either side of the trim.
inline constexpr std::chrono::seconds kTrimWatch{60};
// How often the paging of the minute before is read.
inline constexpr std::chrono::seconds kPagingStep{5};

// The system's count of page reads at a moment; none where it does not count them.
struct PagingReading {
  std::optional<std::uint32_t> pageReads;
  std::uint64_t tick = 0;  // milliseconds since the system started
};
PagingReading ReadPaging(platform::SystemFigures& figures);

// The paging of the last minute, read now and then, so that a trim that
// acts at once still has the minute before it to compare with.
class PagingWatch {
 public:
  // Takes a reading unless the last one is younger than kPagingStep; a
  // system call that never waits, made on each sampling tick.
  void Sample(platform::SystemFigures& figures);
  // The reading that opens the minute before now: the newest that is at
  // least a minute old, or the oldest there is while the watch is younger.
  // None before the first reading.
  std::optional<PagingReading> MinuteBefore() const;

 private:
  std::deque<PagingReading> readings_;
};

struct TrimReport {
  TrimKind kind = TrimKind::WorkingSets;
  std::optional<std::uint64_t> freeBeforeMB;
  std::optional<std::uint64_t> freeAfterMB;
  // Hard faults per second; none where the system does not count them or the
  // watch was cut short.
  std::optional<double> faultsBefore;
  std::optional<double> faultsAfter;
  platform::WorkingSetTrim sets;
  platform::PurgeOutcome purge = platform::PurgeOutcome::Done;
};

// Waits `duration` unless `stop` comes first; false when it came.
using TrimWait = std::function<bool(std::chrono::milliseconds duration, std::stop_token stop)>;

// The whole run: trim at once, then watch the minute after; `minuteBefore`
// opens the minute the paging before is measured over. Runs on a worker
// thread. A stop never keeps the trim from being made (the user asked for
// it, or a rule found memory short): it ends only the watch after it, with
// what was measured so far.
TrimReport MeasureTrim(TrimKind kind, platform::SystemFigures& figures, platform::MemoryTrim& trim,
                       std::optional<PagingReading> minuteBefore, const TrimWait& wait, std::stop_token stop);

// A wait on the real clock that a stop request cuts short.
bool WaitOrStop(std::chrono::milliseconds duration, std::stop_token stop);

// What the user is shown, one line per finding, separated by CR.
std::string TrimReportText(const TrimReport& report, const i18n::LanguageTexts& texts,
                           const common::NumberSeparators& separators);

// Language keys of the commands and their report.
namespace trim_text {
inline constexpr std::string_view kWorkingSets = "trim_sets";
inline constexpr std::string_view kStandbyList = "trim_purge";
inline constexpr std::string_view kTrimmed = "trim_done";
inline constexpr std::string_view kPurged = "trim_purged";
inline constexpr std::string_view kNoPrivilege = "trim_noright";
inline constexpr std::string_view kRefused = "trim_refused";
inline constexpr std::string_view kFree = "trim_free";
inline constexpr std::string_view kFaults = "trim_faults";
inline constexpr std::string_view kNotCounted = "trim_nocount";
inline constexpr std::string_view kBusy = "trim_busy";
}  // namespace trim_text

// The language's text, or the English one where the language gives none.
std::string TrimText(const i18n::LanguageTexts& texts, std::string_view key);

}  // namespace optimizer
