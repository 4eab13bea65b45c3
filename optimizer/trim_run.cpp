/*
 * Measures a trim and writes its report: free memory just before and after, and the page-read rate
 * over the minute before against the minute after. PagingWatch keeps a deque of timed readings,
 * taken at most every kPagingStep and pruned so that its front opens the last minute. MeasureTrim
 * takes that front as the start of the before-rate and its own reading just after the trim as the
 * start of the after-rate. Texts come from the language, or else from the built-in English table.
 */
#include "optimizer/trim_run.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace optimizer {
namespace {

// The English fallback for each report key, searched linearly by TrimText.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kEnglish = {{
    {trim_text::kWorkingSets, "Trim working sets"},
    {trim_text::kStandbyList, "Purge standby list"},
    {trim_text::kTrimmed, "Working sets emptied: % processes"},
    {trim_text::kPurged, "The standby list was emptied."},
    {trim_text::kNoPrivilege, "Purging the standby list needs administrator rights."},
    {trim_text::kRefused, "The system refused to purge the standby list."},
    {trim_text::kFree, "Free memory (MB), before / after:"},
    {trim_text::kFaults, "Hard page faults per second, minute before / minute after:"},
    {trim_text::kNotCounted, "not counted"},
    {trim_text::kBusy, "A trim is still being measured; its report comes when the minute after it is over."},
}};

// Reads per second between two readings; none when either lacks a count or the tick did not
// advance, which also keeps the division off zero.
std::optional<double> PerSecond(const PagingReading& from, const PagingReading& to) {
  if (!from.pageReads || !to.pageReads || to.tick <= from.tick) return std::nullopt;
  // The count is 32 bits wide and wraps; unsigned subtraction carries over it.
  const std::uint32_t reads = *to.pageReads - *from.pageReads;
  // E.g. counts 4294967290 then 10 give 16 reads; 300 reads over 60000 ms give 5.0 per second.
  return static_cast<double>(reads) * 1000.0 / static_cast<double>(to.tick - from.tick);
}

// Whole megabytes, rounded down: 1610612736 bytes give 1536.
std::optional<std::uint64_t> FreeMB(platform::SystemFigures& figures) {
  const auto status = figures.QueryMemoryStatus();
  return status ? std::optional(status->availPhys / (1024 * 1024)) : std::nullopt;
}

}  // namespace

PagingReading ReadPaging(platform::SystemFigures& figures) {
  const auto performance = figures.QueryPerformance();
  // The tick is taken even when the counter is not available, so the reading still marks its
  // moment.
  return {performance ? std::optional(performance->pageReadIos) : std::nullopt, figures.TickCount()};
}

void PagingWatch::Sample(platform::SystemFigures& figures) {
  const std::uint64_t now = figures.TickCount();
  const auto age = [now](const PagingReading& reading) { return std::chrono::milliseconds(now - reading.tick); };
  // Sampling ticks that come faster than kPagingStep add nothing.
  if (!readings_.empty() && age(readings_.back()) < kPagingStep) return;
  readings_.push_back(ReadPaging(figures));
  // The first reading stays while the next one still lies within the minute.
  while (readings_.size() >= 2 && age(readings_[1]) >= kTrimWatch) readings_.pop_front();
}

std::optional<PagingReading> PagingWatch::MinuteBefore() const {
  return readings_.empty() ? std::nullopt : std::optional(readings_.front());
}

std::string TrimText(const i18n::LanguageTexts& texts, std::string_view key) {
  for (const auto& [name, english] : kEnglish)
    if (name == key) return i18n::TextOr(texts, key, english);
  return i18n::TextOr(texts, key, i18n::kMissingText);
}

bool WaitOrStop(std::chrono::milliseconds duration, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  // The predicate is always false, so only the full duration or a stop request ends the wait; the
  // local mutex exists only because the wait needs a lock.
  woken.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

TrimReport MeasureTrim(TrimKind kind, platform::SystemFigures& figures, platform::MemoryTrim& trim,
                       std::optional<PagingReading> minuteBefore, const TrimWait& wait, std::stop_token stop) {
  TrimReport report;
  report.kind = kind;
  // Measured up to now, so while the watch is younger than a minute the before-span is shorter.
  if (minuteBefore) report.faultsBefore = PerSecond(*minuteBefore, ReadPaging(figures));
  report.freeBeforeMB = FreeMB(figures);
  if (kind == TrimKind::WorkingSets)
    report.sets = trim.TrimWorkingSets();
  else
    report.purge = trim.PurgeStandbyList();
  report.freeAfterMB = FreeMB(figures);
  // Taken right after the trim, so the after-minute starts from the trim itself.
  const PagingReading after = ReadPaging(figures);
  // A stop leaves faultsAfter empty, and the report shows it as not counted.
  if (!wait(kTrimWatch, stop)) return report;
  report.faultsAfter = PerSecond(after, ReadPaging(figures));
  return report;
}

std::string TrimReportText(const TrimReport& report, const i18n::LanguageTexts& texts,
                           const common::NumberSeparators& separators) {
  const std::string none = TrimText(texts, trim_text::kNotCounted);
  const auto mb = [&](const std::optional<std::uint64_t>& value) {
    // Missing values of either kind print the not-counted text.
    return value ? common::FormatNumber(static_cast<double>(*value), "###,###,###,###,#0", separators) : none;
  };
  const auto rate = [&](const std::optional<double>& value) {
    return value ? common::FormatNumber(*value, "0.0", separators) : none;
  };
  std::string done;
  if (report.kind == TrimKind::WorkingSets) {
    // The count of processes trimmed replaces the % placeholder.
    done = i18n::ReplacePlaceholder(TrimText(texts, trim_text::kTrimmed), "%", std::to_string(report.sets.trimmed));
  } else {
    switch (report.purge) {
      case platform::PurgeOutcome::Done:
        done = TrimText(texts, trim_text::kPurged);
        break;
      case platform::PurgeOutcome::NoPrivilege:
        done = TrimText(texts, trim_text::kNoPrivilege);
        break;
      case platform::PurgeOutcome::Refused:
        done = TrimText(texts, trim_text::kRefused);
        break;
    }
  }
  // Lines are joined with a bare CR.
  return done + "\r" + TrimText(texts, trim_text::kFree) + " " + mb(report.freeBeforeMB) + " / " +
         mb(report.freeAfterMB) + "\r" + TrimText(texts, trim_text::kFaults) + " " + rate(report.faultsBefore) +
         " / " + rate(report.faultsAfter);
}

}  // namespace optimizer
