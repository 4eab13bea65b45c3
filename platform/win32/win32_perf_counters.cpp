#include "platform/win32/win32_perf_counters.h"

#include <windows.h>
#include <pdh.h>
#include <pdhmsg.h>

#include <cwchar>
#include <utility>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

struct PdhQueryTraits {
  using Value = PDH_HQUERY;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::PdhCloseQuery(value); }
};
using UniquePdhQuery = UniqueResource<PdhQueryTraits>;

// The query closes with its counters when it goes.
class Win32CounterQuery final : public CounterQuery {
 public:
  explicit Win32CounterQuery(UniquePdhQuery query) : query_(std::move(query)) {}

  std::optional<CounterId> AddCounter(std::string_view path) override {
    PDH_HCOUNTER counter = nullptr;
    if (::PdhAddCounterW(query_.get(), common::Widen(path).c_str(), 0, &counter) != ERROR_SUCCESS ||
        !counter)
      return std::nullopt;
    return reinterpret_cast<CounterId>(counter);
  }

  bool Collect() override { return ::PdhCollectQueryData(query_.get()) == ERROR_SUCCESS; }

  std::optional<double> ReadDouble(CounterId counter) override {
    if (counter == 0) return std::nullopt;
    PDH_FMT_COUNTERVALUE value{};
    if (::PdhGetFormattedCounterValue(reinterpret_cast<PDH_HCOUNTER>(counter), PDH_FMT_DOUBLE,
                                      nullptr, &value) != ERROR_SUCCESS)
      return std::nullopt;
    // Data that is not valid (a counter whose instance went away) is no value.
    if (value.CStatus != PDH_CSTATUS_VALID_DATA && value.CStatus != PDH_CSTATUS_NEW_DATA)
      return std::nullopt;
    return value.doubleValue;
  }

 private:
  UniquePdhQuery query_;
};

}  // namespace

std::unique_ptr<CounterQuery> Win32PerfCounters::OpenQuery() {
  UniquePdhQuery query;
  // User data 1 marks the program's own query; nothing reads it back.
  if (::PdhOpenQueryW(nullptr, 1, query.put()) != ERROR_SUCCESS || !query) return nullptr;
  return std::make_unique<Win32CounterQuery>(std::move(query));
}

std::optional<std::string> Win32PerfCounters::LookupNameByIndex(std::uint32_t index) {
  // The longest name the helper hands out fits a path-sized buffer.
  wchar_t name[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  if (::PdhLookupPerfNameByIndexW(nullptr, index, name, &size) != ERROR_SUCCESS) return std::nullopt;
  // The answered size counts the closing NUL; cut there whatever it says.
  const std::wstring_view text(name, ::wcsnlen(name, MAX_PATH));
  if (text.empty()) return std::nullopt;
  return common::Narrow(text);
}

}  // namespace platform::win32
