#pragma once
// Whole-system figures: processor count, CPU times, memory status, uptime.
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Times are 100-nanosecond counts, as the kernel reports them.
struct BasicInformation {
  std::uint8_t processorCount = 0;
};

struct TimeOfDayInformation {
  std::int64_t systemTime = 0;
};

struct PerformanceInformation {
  std::int64_t idleTime = 0;  // total idle time of all processors
  // Reads from disk that resolved page faults since start (hard faults): the
  // paging that a trim may cost afterwards. A 32-bit count that wraps.
  std::uint32_t pageReadIos = 0;
};

// One processor's times since start. The kernel time includes the idle time.
struct ProcessorTimes {
  std::int64_t idleTime = 0;
  std::int64_t kernelTime = 0;
  std::int64_t userTime = 0;
};

struct MemoryStatus {
  std::uint32_t memoryLoad = 0;  // percent
  std::uint64_t totalPhys = 0;
  std::uint64_t availPhys = 0;
  std::uint64_t totalPageFile = 0;  // the commit limit
  std::uint64_t availPageFile = 0;
  std::uint64_t totalVirtual = 0;
  std::uint64_t availVirtual = 0;
};

class SystemFigures {
 public:
  virtual ~SystemFigures() = default;
  virtual std::optional<BasicInformation> QueryBasicInformation() = 0;
  virtual std::optional<TimeOfDayInformation> QueryTimeOfDay() = 0;
  virtual std::optional<PerformanceInformation> QueryPerformance() = 0;
  // The times of each processor, in processor order; empty when the system
  // does not say.
  virtual std::optional<std::vector<ProcessorTimes>> QueryProcessorTimes() = 0;
  // Processors reported by GetSystemInfo.
  virtual unsigned ProcessorCount() = 0;
  virtual std::optional<MemoryStatus> QueryMemoryStatus() = 0;
  // Milliseconds since the system started; 64 bits so it never wraps.
  virtual std::uint64_t TickCount() = 0;
};

}  // namespace platform
