#pragma once
// System figures from the kernel's system information classes and the
// documented memory, processor and tick calls.
#include "platform/system_figures.h"

namespace platform::win32 {

class Win32SystemFigures final : public SystemFigures {
 public:
  Win32SystemFigures();

  std::optional<BasicInformation> QueryBasicInformation() override;
  std::optional<TimeOfDayInformation> QueryTimeOfDay() override;
  std::optional<PerformanceInformation> QueryPerformance() override;
  std::optional<std::vector<ProcessorTimes>> QueryProcessorTimes() override;
  unsigned ProcessorCount() override;
  std::optional<MemoryStatus> QueryMemoryStatus() override;
  std::uint64_t TickCount() override;

 private:
  // NtQuerySystemInformation, looked up in ntdll once; null when missing.
  using QueryFunction = long(__stdcall*)(unsigned long informationClass, void* buffer,
                                         unsigned long length, unsigned long* returnLength);
  QueryFunction query_;

  // Fills `buffer` with one information class; false when the call fails.
  template <typename Buffer>
  bool Query(unsigned long informationClass, Buffer& buffer);
};

}  // namespace platform::win32
