#pragma once
// Performance counters: a query holds counters added by path and is collected
// once per sample; counter objects and names are looked up by their index so
// that paths stay valid on localized systems.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Non-zero while valid, like the handle it stands for.
using CounterId = std::uintptr_t;

class CounterQuery {
 public:
  virtual ~CounterQuery() = default;
  virtual std::optional<CounterId> AddCounter(std::string_view path) = 0;
  [[nodiscard]] virtual bool Collect() = 0;
  virtual std::optional<double> ReadDouble(CounterId counter) = 0;
};

class PerfCounters {
 public:
  virtual ~PerfCounters() = default;
  // Empty when the performance service cannot be used.
  virtual std::unique_ptr<CounterQuery> OpenQuery() = 0;
  // The localized name of a counter or object by its index (238 = Processor,
  // 6 = % Processor Time); empty when the index is unknown.
  virtual std::optional<std::string> LookupNameByIndex(std::uint32_t index) = 0;
};

}  // namespace platform
