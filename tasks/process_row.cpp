/*
 * Turns raw process readings into the texts of a process row: keys, IDs, priority names, CPU time,
 * image paths, I/O rates and CPU percent. The free functions keep no state. ProcessClassifier is
 * the one part with state: Record fills it during a pass over a snapshot, and Classify reads it.
 * Times are in 100-ns units, 10,000,000 to a second.
 */
#include "tasks/process_row.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "common/ascii.h"
#include "common/numbers.h"
#include "common/text_edit.h"

namespace tasks {
namespace {

constexpr std::uint64_t kUnitsPerSecond = 10'000'000;

// The processes whose children are system work.
constexpr std::array<std::string_view, 5> kSystemParents = {"System", "smss.exe", "winlogon.exe", "csrss.exe",
                                                             "lsass.exe"};

}  // namespace

// ID 1234 gives the key "@1234". ParseProcessId reads the ID column's plain digits, not this key.
std::string ProcessKey(platform::ProcessId id) { return "@" + std::to_string(id); }

std::optional<platform::ProcessId> ParseProcessId(std::string_view text) {
  const auto value = common::ParseDigits(text);
  // A value above 0xFFFFFFFF does not fit a 32-bit ID, so it is refused instead of being cut down.
  if (!value || *value > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<platform::ProcessId>(*value);
}

std::string_view PriorityName(std::uint32_t priorityClass) {
  switch (priorityClass) {
    case platform::priority::Normal:
      return "Normal";
    case platform::priority::Idle:
      return "Idle";
    case platform::priority::High:
      return "High";
    case platform::priority::RealTime:
      return "RealTime";
    default:
      return "";
  }
}

// 650,000,000 units are 65 s, which gives "00:01:05". Hours do not wrap at 24, and %02 is only a
// minimum width, so 100 hours shows as "100:00:00".
std::string FormatCpuTime(std::uint64_t units) {
  const std::uint64_t seconds = units / kUnitsPerSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
  return text;
}

std::string TranslateImagePath(std::string path, std::string_view windowsFolder) {
  std::string_view windows = windowsFolder;
  if (!windows.empty() && windows.back() == '\\') windows.remove_suffix(1);
  common::ReplaceAll(path, "\\SystemRoot", windows);
  common::ReplaceAll(path, "\\??\\", "");
  return path;
}

std::int64_t KilobytesPerSecond(std::uint64_t bytesBefore, std::uint64_t bytesNow, std::uint64_t elapsedUnits) {
  // Returning 0 when the count went back avoids wrapping the unsigned difference. For example,
  // 2,048,000 bytes over 20,000,000 units (2 s) is 1,024,000 B/s, which gives 1000 KB/s.
  if (elapsedUnits == 0 || bytesNow < bytesBefore) return 0;
  constexpr double kUnitsPerSecond = 10'000'000.0;
  const double perSecond = static_cast<double>(bytesNow - bytesBefore) * kUnitsPerSecond / static_cast<double>(elapsedUnits);
  return static_cast<std::int64_t>(common::RoundHalfEven(perSecond / 1024.0));
}

std::uint64_t TotalIo(const platform::ProcessIo& io) { return io.readBytes + io.writeBytes + io.otherBytes; }

// The mark flips between "$" and "%" on each refresh. Any other value, the empty one included,
// starts at "$".
std::string_view NextGenerationMark(std::string_view mark) { return mark == "$" ? "%" : "$"; }

std::optional<int> CpuPercent(std::uint64_t cpuUnitsBefore, std::uint64_t cpuUnitsNow, std::uint64_t elapsedUnits,
                              unsigned processorCount) {
  if (elapsedUnits == 0 || processorCount == 0) return std::nullopt;
  // A reading below the earlier one counts as no use instead of wrapping. 5,000,000 units used
  // over 10,000,000 on 2 processors is 25%. 1,000 units over the same span rounds to 0 but shows
  // 1.
  const std::uint64_t used = cpuUnitsNow > cpuUnitsBefore ? cpuUnitsNow - cpuUnitsBefore : 0;
  const double percent = 100.0 * static_cast<double>(used) / static_cast<double>(elapsedUnits) / processorCount;
  const int shown = static_cast<int>(common::RoundHalfEven(percent));
  return used > 0 && shown == 0 ? 1 : shown;
}

// Names are compared ignoring case. A later process with the same name overwrites the earlier ID.
void ProcessClassifier::Record(const platform::ProcessEntry& entry) {
  if (common::EqualsIgnoringCase(entry.name, "services.exe")) services_ = entry.id;
  if (common::EqualsIgnoringCase(entry.name, "explorer.exe")) explorer_ = entry.id;
  for (std::size_t i = 0; i < kSystemParents.size(); ++i)
    if (common::EqualsIgnoringCase(entry.name, kSystemParents[i])) system_[i] = entry.id;
}

// The window test comes first, so a process with a visible main window is an application even when
// services.exe started it.
std::string_view ProcessClassifier::Classify(platform::ProcessId parentId, bool hasVisibleMainWindow) const {
  if (hasVisibleMainWindow) return "Application";
  if (parentId == services_) return "Service";
  if (parentId == explorer_) return "Application";
  for (platform::ProcessId id : system_)
    if (parentId == id) return "System";
  return "Other";
}

}  // namespace tasks
