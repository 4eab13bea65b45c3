#pragma once
// When QuillonManager frees memory by itself: below a free-memory threshold
// at the end of a sampling tick, and every few minutes, each time only while
// the CPU is quiet enough when the user asks for that, and never while the
// master switch is off.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace optimizer {

// The values of the memory-optimization options, as their controls hold them.
struct OptimizerValues {
  std::int64_t thresholdMB = 0;  // "Limit Free Memory:"
  std::int64_t amountMB = 0;     // "Free Memory:"
  bool cpuCondition = true;      // "Defrag only if CPU usage is less than:"
  int cpuLimit = 5;              // percent
  std::int64_t periodicAmountMB = 0;
  int intervalMinutes = 60;
};

// What the end of a sampling tick knows.
struct TickState {
  bool exitRequested = false;
  bool switchOn = true;
  bool running = false;  // a run is in progress
  int cpuUsage = 0;      // percent
  std::int64_t freeMB = 0;
};

// The threshold check of one tick: the amount to free now, or nothing. Free
// memory at the threshold counts as low; CPU usage at the limit counts as quiet.
std::optional<std::int64_t> ThresholdCheck(const OptimizerValues& values, const TickState& tick);

// The threshold rule over the ticks. A run rarely lifts free memory above the
// threshold for good, and taking and writing the whole amount again on every
// tick would only keep the disk busy paging; so after the rule fired it fires
// again only once free memory has been above the threshold, or
// kBackOffMs later, whichever comes first. Runs the user starts are not
// held back.
class ThresholdRule {
 public:
  static constexpr std::uint64_t kBackOffMs = 5 * 60 * 1000;

  // `nowMs` is the system's millisecond clock at this tick.
  std::optional<std::int64_t> Check(const OptimizerValues& values, const TickState& tick, std::uint64_t nowMs);

 private:
  std::optional<std::uint64_t> firedAtMs_;  // while holding back
};

// The periodic rule, counting real time while it is on.
class PeriodicRule {
 public:
  static constexpr std::int64_t kMinuteMs = 60'000;

  // Counts `elapsedMs` more of the interval (the time since the previous
  // tick; without it, one minute of a one-minute timer). When the interval
  // is complete the count starts again and the rule answers the amount to
  // free: nothing when free memory is above the amount, or (with the CPU
  // condition) when a fresh reading is not below the limit. `readCpu` is
  // called only then.
  std::optional<std::int64_t> Tick(const OptimizerValues& values, std::int64_t freeMB,
                                   const std::function<int()>& readCpu, std::int64_t elapsedMs = kMinuteMs);

  // Whole minutes counted; the count goes on across a pause of the rule.
  int MinuteCounter() const { return static_cast<int>(elapsedMs_ / kMinuteMs); }
  void ResetCounter() { elapsedMs_ = 0; }

 private:
  std::int64_t elapsedMs_ = 0;
};

// The language key of the tray entry that turns the switch the other way.
constexpr std::string_view SwitchCaptionKey(bool switchOn) { return switchOn ? "34" : "50"; }

// The range of a spin control of the options tab.
struct SpinRange {
  std::int64_t low = 0;
  std::int64_t high = 0;
  bool Contains(std::int64_t value) const { return value >= low && value <= high; }
};

struct OptimizerRanges {
  SpinRange threshold;       // VScroll4
  SpinRange amount;          // VScroll5
  SpinRange cpuLimit;        // VScroll10
  SpinRange periodicAmount;  // VScroll6
  SpinRange interval;        // VScroll9
};
// The ranges for a machine with `totalMB` of physical memory.
OptimizerRanges OptimizerRangesFor(std::int64_t totalMB);

// The amount of a run asked for with the text of the "Free Memory:" box (the
// tray's "Free up memory Now" and its action key): the number the text holds,
// rounded and kept within the box's range, 1 to `totalMB`. A text without a
// number asks for 1 MB. Never throws, whatever the text.
std::int64_t RunAmountFromText(std::string_view text, std::int64_t totalMB);

// The tray menu's quick amounts: an eighth, a quarter and half of the memory
// (halves to even), and three of those quarters.
std::array<std::int64_t, 4> QuickAmountsMB(std::int64_t totalMB);

// The five number boxes take digits, Backspace and Enter; Enter leaves the box.
enum class KeyVerdict { Accept, Discard, Leave };
KeyVerdict FilterNumberKey(int keyAscii);

// A number box's text when it is left: its value when inside `range`,
// nothing when the box must show its spin's value again.
std::optional<std::int64_t> AcceptedValue(std::string_view text, SpinRange range);

}  // namespace optimizer
