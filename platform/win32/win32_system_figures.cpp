/*
 * Reads system figures: four kernel information classes through NtQuerySystemInformation, which
 * the constructor finds in ntdll, plus memory, processor count and tick count through documented
 * calls. Each kernel query fills a zeroed fixed-layout struct, passes that struct's full size as
 * the buffer length and copies out only the fields it needs. Any failure, including a missing
 * query function, returns an empty optional.
 */
#include "platform/win32/win32_system_figures.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>

#include "platform/win32/library_function.h"

namespace platform::win32 {
namespace {

// The kernel's information classes that the CPU sampler reads.
constexpr unsigned long kSystemBasicInformation = 0;
constexpr unsigned long kSystemPerformanceInformation = 2;
constexpr unsigned long kSystemTimeOfDayInformation = 3;
constexpr unsigned long kSystemProcessorPerformanceInformation = 8;

// Class 0. Its size follows the pointer width (44 bytes for 32-bit
// programs, 64 for 64-bit ones) and the kernel wants it exactly.
struct SystemBasicInformation {
  ULONG reserved;
  ULONG timerResolution;
  ULONG pageSize;
  ULONG numberOfPhysicalPages;
  ULONG lowestPhysicalPageNumber;
  ULONG highestPhysicalPageNumber;
  ULONG allocationGranularity;
  ULONG_PTR minimumUserModeAddress;
  ULONG_PTR maximumUserModeAddress;
  ULONG_PTR activeProcessorsAffinityMask;
  CCHAR numberOfProcessors;
};
static_assert(sizeof(SystemBasicInformation) == (sizeof(void*) == 8 ? 64 : 44));
// Seven ULONGs fill 28 bytes. A 64-bit build pads that to 32 before three 8-byte pointers, so the
// count sits at 56 and the total pads to 64. A 32-bit build puts the count at 28 + 12 = 40 and
// pads to 44.
static_assert(offsetof(SystemBasicInformation, numberOfProcessors) == (sizeof(void*) == 8 ? 56 : 40));

// Class 3, in its original 32-byte form, which every version still accepts.
struct SystemTimeOfDayInformation {
  LARGE_INTEGER bootTime;
  LARGE_INTEGER currentTime;
  LARGE_INTEGER timeZoneBias;
  ULONG timeZoneId;
  ULONG reserved;
};
static_assert(sizeof(SystemTimeOfDayInformation) == 32);

// Class 2. The idle time and the page reads are read; the kernel refuses a
// buffer shorter than its own layout, which has grown past the original 312
// bytes, so the rest is room to spare.
struct SystemPerformanceInformation {
  LARGE_INTEGER idleProcessTime;
  LARGE_INTEGER ioTransferCounts[3];  // read, write, other
  ULONG ioOperationCounts[3];
  ULONG availablePages;
  ULONG committedPages;
  ULONG commitLimit;
  ULONG peakCommitment;
  ULONG pageFaultCount;
  ULONG copyOnWriteCount;
  ULONG transitionCount;
  ULONG cacheTransitionCount;
  ULONG demandZeroCount;
  ULONG pageReadCount;
  ULONG pageReadIoCount;
  BYTE laterFields[936];
};
static_assert(offsetof(SystemPerformanceInformation, idleProcessTime) == 0);
// The 8-byte idle time and three 8-byte transfer counts reach 32, and three ULONG operation counts
// reach 44. Ten more ULONGs put pageReadIoCount at 84, and 88 + 936 gives 1024.
static_assert(offsetof(SystemPerformanceInformation, pageReadIoCount) == 84);
static_assert(sizeof(SystemPerformanceInformation) == 1024);

// Class 8, one record per processor.
struct SystemProcessorPerformanceInformation {
  LARGE_INTEGER idleTime;
  LARGE_INTEGER kernelTime;  // includes the idle time
  LARGE_INTEGER userTime;
  LARGE_INTEGER reserved1[2];
  ULONG reserved2;
};
static_assert(sizeof(SystemProcessorPerformanceInformation) == 48);

}  // namespace

// ntdll is mapped into every process, so its handle is looked up rather than loaded. When the
// export is absent, query_ stays null and every kernel query reports failure.
Win32SystemFigures::Win32SystemFigures()
    : query_(LibraryFunction<QueryFunction>(::GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")) {}

template <typename Buffer>
bool Win32SystemFigures::Query(unsigned long informationClass, Buffer& buffer) {
  if (!query_) return false;
  ULONG returned = 0;
  // Any non-negative status counts as success; the length passed is the whole struct, padding
  // included.
  return query_(informationClass, &buffer, sizeof buffer, &returned) >= 0;  // NT_SUCCESS
}

std::optional<BasicInformation> Win32SystemFigures::QueryBasicInformation() {
  SystemBasicInformation info{};
  if (!Query(kSystemBasicInformation, info)) return std::nullopt;
  return BasicInformation{static_cast<std::uint8_t>(info.numberOfProcessors)};
}

std::optional<TimeOfDayInformation> Win32SystemFigures::QueryTimeOfDay() {
  SystemTimeOfDayInformation info{};
  if (!Query(kSystemTimeOfDayInformation, info)) return std::nullopt;
  return TimeOfDayInformation{info.currentTime.QuadPart};
}

std::optional<PerformanceInformation> Win32SystemFigures::QueryPerformance() {
  SystemPerformanceInformation info{};
  if (!Query(kSystemPerformanceInformation, info)) return std::nullopt;
  return PerformanceInformation{info.idleProcessTime.QuadPart, info.pageReadIoCount};
}

std::optional<std::vector<ProcessorTimes>> Win32SystemFigures::QueryProcessorTimes() {
  if (!query_) return std::nullopt;
  // Sized from the documented processor count, with at least one record so the buffer is never
  // empty.
  std::vector<SystemProcessorPerformanceInformation> records(std::max(ProcessorCount(), 1u));
  ULONG returned = 0;
  const auto bytes = static_cast<ULONG>(records.size() * sizeof(SystemProcessorPerformanceInformation));
  if (query_(kSystemProcessorPerformanceInformation, records.data(), bytes, &returned) < 0) return std::nullopt;
  // Keeps only the records the kernel wrote: with 8 allocated (384 bytes) and 192 returned, 4
  // remain, and min never grows the vector past what was allocated.
  records.resize(std::min<std::size_t>(records.size(), returned / sizeof(SystemProcessorPerformanceInformation)));
  // Zero bytes returned leaves nothing to report, which counts as failure.
  if (records.empty()) return std::nullopt;
  std::vector<ProcessorTimes> times;
  times.reserve(records.size());
  for (const SystemProcessorPerformanceInformation& record : records) {
    times.push_back(ProcessorTimes{record.idleTime.QuadPart, record.kernelTime.QuadPart, record.userTime.QuadPart});
  }
  return times;
}

unsigned Win32SystemFigures::ProcessorCount() {
  SYSTEM_INFO info{};
  ::GetSystemInfo(&info);
  return info.dwNumberOfProcessors;
}

std::optional<MemoryStatus> Win32SystemFigures::QueryMemoryStatus() {
  MEMORYSTATUSEX status{};
  // GlobalMemoryStatusEx needs the structure's size in dwLength before the call and fails without
  // it.
  status.dwLength = sizeof status;
  if (!::GlobalMemoryStatusEx(&status)) return std::nullopt;
  return MemoryStatus{status.dwMemoryLoad,     status.ullTotalPhys,     status.ullAvailPhys,
                      status.ullTotalPageFile, status.ullAvailPageFile, status.ullTotalVirtual,
                      status.ullAvailVirtual};
}

// Milliseconds since the system started, in 64 bits, so it does not wrap after about 49.7 days as
// the 32-bit count does.
std::uint64_t Win32SystemFigures::TickCount() { return ::GetTickCount64(); }

}  // namespace platform::win32
