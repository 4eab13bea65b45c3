// The kernel's system figures as the CPU and memory samplers read them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/win32/win32_system_figures.h"

namespace platform::win32 {
namespace {

// Samples `read` until it answers more than `first`, for at most a few
// seconds: counters such as the idle time move in coarse steps, and less
// often while other programs keep the processors busy.
template <typename Read>
std::optional<std::int64_t> FirstValueAbove(std::int64_t first, Read read) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    ::Sleep(50);
    const std::optional<std::int64_t> value = read();
    if (!value || *value > first) return value;
  }
  return read();
}

class Win32SystemFiguresTest : public ::testing::Test {
 protected:
  Win32SystemFigures figures;
};

TEST_F(Win32SystemFiguresTest, MemoryStatusIsPlausibleAndEachTotalIsInItsField) {
  const auto status = figures.QueryMemoryStatus();
  ASSERT_TRUE(status);
  EXPECT_GT(status->totalPhys, 0u);
  EXPECT_LE(status->availPhys, status->totalPhys);
  EXPECT_LE(status->availPageFile, status->totalPageFile);
  EXPECT_LE(status->availVirtual, status->totalVirtual);
  EXPECT_LE(status->memoryLoad, 100u);

  // The totals never change while the system runs, so a second reading of
  // our own tells whether each one landed in its own field.
  MEMORYSTATUSEX direct{};
  direct.dwLength = sizeof direct;
  ASSERT_TRUE(GlobalMemoryStatusEx(&direct));
  EXPECT_EQ(status->totalPhys, direct.ullTotalPhys);
  EXPECT_EQ(status->totalPageFile, direct.ullTotalPageFile);
  EXPECT_EQ(status->totalVirtual, direct.ullTotalVirtual);
}

TEST_F(Win32SystemFiguresTest, ProcessorCountOfTheKernelAgreesWithGetSystemInfo) {
  const auto basic = figures.QueryBasicInformation();
  ASSERT_TRUE(basic);
  EXPECT_GE(figures.ProcessorCount(), 1u);
  EXPECT_EQ(basic->processorCount, figures.ProcessorCount());
}

TEST_F(Win32SystemFiguresTest, TimeOfDayIsTheCurrentSystemTimeAndGrows) {
  const auto first = figures.QueryTimeOfDay();
  ASSERT_TRUE(first);
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  const std::int64_t nowUnits =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime);
  const std::int64_t oneMinute = 60LL * 10'000'000;
  EXPECT_LT(std::llabs(first->systemTime - nowUnits), oneMinute);

  const auto later = FirstValueAbove(first->systemTime, [&]() -> std::optional<std::int64_t> {
    const auto time = figures.QueryTimeOfDay();
    return time ? std::optional(time->systemTime) : std::nullopt;
  });
  ASSERT_TRUE(later);
  EXPECT_GT(*later, first->systemTime);
}

// The idle time of all processors together, as the documented call reports it.
std::int64_t SystemIdleTime() {
  FILETIME idle{}, kernel{}, user{};
  if (!GetSystemTimes(&idle, &kernel, &user)) return -1;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(idle.dwHighDateTime) << 32) |
                                   idle.dwLowDateTime);
}

TEST_F(Win32SystemFiguresTest, IdleTimeIsTheSystemsIdleTimeAndGrows) {
  // Both readings count in clock ticks of at most a few tens of milliseconds
  // per processor.
  const double tolerance = 1'000'000.0 * figures.ProcessorCount();
  const auto first = figures.QueryPerformance();
  ASSERT_TRUE(first);
  EXPECT_NEAR(static_cast<double>(first->idleTime), static_cast<double>(SystemIdleTime()), tolerance);

  const auto later = FirstValueAbove(first->idleTime, [&]() -> std::optional<std::int64_t> {
    const auto performance = figures.QueryPerformance();
    return performance ? std::optional(performance->idleTime) : std::nullopt;
  });
  ASSERT_TRUE(later);
  EXPECT_NEAR(static_cast<double>(*later), static_cast<double>(SystemIdleTime()), tolerance);
  EXPECT_GE(*later, first->idleTime);
  if (*later == first->idleTime)
    GTEST_SKIP() << "no processor was idle for five seconds (other programs keep them busy), "
                    "so the idle time could not be seen to grow";
}

TEST_F(Win32SystemFiguresTest, TickCountGrows) {
  const auto first = static_cast<std::int64_t>(figures.TickCount());
  EXPECT_GT(first, 0);
  const auto later = FirstValueAbove(
      first, [&]() -> std::optional<std::int64_t> { return static_cast<std::int64_t>(figures.TickCount()); });
  ASSERT_TRUE(later);
  EXPECT_GT(*later, first);
}

}  // namespace
}  // namespace platform::win32
