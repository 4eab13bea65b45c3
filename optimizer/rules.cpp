#include "optimizer/rules.h"

#include <algorithm>
#include <limits>

#include "common/numbers.h"

namespace optimizer {

std::optional<std::int64_t> ThresholdCheck(const OptimizerValues& values, const TickState& tick) {
  if (tick.exitRequested || !tick.switchOn || tick.running) return std::nullopt;
  if (tick.freeMB > values.thresholdMB) return std::nullopt;
  if (values.cpuCondition && tick.cpuUsage > values.cpuLimit) return std::nullopt;
  return values.amountMB;
}

std::optional<std::int64_t> ThresholdRule::Check(const OptimizerValues& values, const TickState& tick,
                                                 std::uint64_t nowMs) {
  if (firedAtMs_) {
    const bool roseAbove = tick.freeMB > values.thresholdMB;
    if (!roseAbove && nowMs - *firedAtMs_ < kBackOffMs) return std::nullopt;
    firedAtMs_.reset();
  }
  const std::optional<std::int64_t> amount = ThresholdCheck(values, tick);
  if (amount) firedAtMs_ = nowMs;
  return amount;
}

std::optional<std::int64_t> PeriodicRule::Tick(const OptimizerValues& values, std::int64_t freeMB,
                                               const std::function<int()>& readCpu, std::int64_t elapsedMs) {
  // Reaching or passing the interval both complete it, so lowering the
  // interval below a count already reached cannot stall the rule, and the
  // count never grows past the largest interval.
  const std::int64_t intervalMs = std::max<std::int64_t>(values.intervalMinutes, 1) * kMinuteMs;
  elapsedMs_ += std::clamp<std::int64_t>(elapsedMs, 0, intervalMs);
  if (elapsedMs_ < intervalMs) return std::nullopt;
  elapsedMs_ = 0;
  if (values.periodicAmountMB < freeMB) return std::nullopt;
  if (values.cpuCondition && !(readCpu() < values.cpuLimit)) return std::nullopt;
  return values.periodicAmountMB;
}

OptimizerRanges OptimizerRangesFor(std::int64_t totalMB) {
  return OptimizerRanges{
      .threshold = {0, totalMB - 1},
      .amount = {1, totalMB},
      .cpuLimit = {1, 99},
      .periodicAmount = {1, totalMB},
      .interval = {1, 60},
  };
}

KeyVerdict FilterNumberKey(int keyAscii) {
  constexpr int kBackspace = 8, kEnter = 13;
  if (keyAscii == kEnter) return KeyVerdict::Leave;
  if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return KeyVerdict::Accept;
  return KeyVerdict::Discard;
}

std::optional<std::int64_t> AcceptedValue(std::string_view text, SpinRange range) {
  // The number the text starts with, as a reader of typed digits takes it:
  // leading blanks skipped, the first other character ends it, none is 0.
  std::size_t at = text.find_first_not_of(" \t");
  std::int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return std::nullopt;
    value = value * 10 + (text[at] - '0');
  }
  if (!range.Contains(value)) return std::nullopt;
  return value;
}

std::int64_t RunAmountFromText(std::string_view text, std::int64_t totalMB) {
  const SpinRange range = OptimizerRangesFor(totalMB).amount;
  const double value = common::RoundHalfEven(common::ParseNumber(text).value_or(0));
  // Compared as doubles first: a figure beyond any int64 must not be converted.
  if (!(value > static_cast<double>(range.low))) return range.low;
  if (value >= static_cast<double>(range.high)) return std::max(range.high, range.low);
  return static_cast<std::int64_t>(value);
}

std::array<std::int64_t, 4> QuickAmountsMB(std::int64_t totalMB) {
  const auto share = [totalMB](double divisor) {
    return static_cast<std::int64_t>(common::RoundHalfEven(static_cast<double>(totalMB) / divisor));
  };
  const std::int64_t quarter = share(4);
  return {share(8), quarter, share(2), 3 * quarter};
}

}  // namespace optimizer
