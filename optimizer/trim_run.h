#pragma once
// The trimming commands beside the memory run: emptying the working sets of
// the processes, or the system's standby list. Both free memory at once; the
// price is paging afterwards, when the pages are wanted again. So a run
// measures free memory just before and just after, and the hard page faults
// per second over the minute before against the minute after.
#include <chrono>
#include <cstdint>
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

// The whole run: watch the minute before, trim, watch the minute after. Runs
// on a worker thread; a stop ends it early with what was measured so far.
TrimReport MeasureTrim(TrimKind kind, platform::SystemFigures& figures, platform::MemoryTrim& trim,
                       const TrimWait& wait, std::stop_token stop);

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
