// Per-processor usage on the real system: the counters where the performance
// service has them, the processors' own times where it does not (Wine).
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "monitor/cpu_counters.h"
#include "platform/win32/win32_perf_counters.h"
#include "platform/win32/win32_system_figures.h"

namespace monitor {
namespace {

TEST(ProcessorTimesTest, OneRecordPerProcessorThatGrows) {
  platform::win32::Win32SystemFigures figures;
  const auto first = figures.QueryProcessorTimes();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), figures.ProcessorCount());
  Sleep(200);
  const auto later = figures.QueryProcessorTimes();
  ASSERT_TRUE(later);
  ASSERT_EQ(later->size(), first->size());
  for (std::size_t n = 0; n < first->size(); ++n) {
    const platform::ProcessorTimes& a = (*first)[n];
    const platform::ProcessorTimes& b = (*later)[n];
    EXPECT_GE(a.kernelTime, a.idleTime) << n << ": the kernel time holds the idle time";
    EXPECT_GE(b.idleTime, a.idleTime) << n;
    EXPECT_GE(b.kernelTime + b.userTime, a.kernelTime + a.userTime) << n;
  }
}

TEST(CpuCountersTest, EachShownProcessorReadsAPercentageThatFollowsLoad) {
  platform::win32::Win32PerfCounters counters;
  platform::win32::Win32SystemFigures figures;
  // With neither the counters nor the times the start would show a message
  // box; the times are there on every system this runs on.
  ASSERT_TRUE(figures.QueryProcessorTimes());
  CpuCounters cpu(counters, figures);
  const int shown = cpu.OpenCpuCounters();
  ASSERT_GE(shown, 1);
  cpu.CollectCpuCounters();

  // Keep processor 0 busy for a second.
  std::atomic<bool> stop{false};
  std::thread spinner([&] {
    SetThreadAffinityMask(GetCurrentThread(), 1);
    volatile unsigned long long spins = 0;
    while (!stop.load(std::memory_order_relaxed)) spins = spins + 1;
  });
  Sleep(1000);
  cpu.CollectCpuCounters();
  stop = true;
  spinner.join();

  for (int n = 0; n < shown; ++n) {
    EXPECT_GE(cpu.ReadCpuCounter(n), 0) << n;
    EXPECT_LE(cpu.ReadCpuCounter(n), 100) << n;
  }
  EXPECT_GE(cpu.ReadCpuCounter(0), 50) << "processor 0 spun for the whole second";
}

}  // namespace
}  // namespace monitor
