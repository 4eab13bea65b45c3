// Performance counters: names by index, counters by path, reading a value.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_perf_counters.h"
#include "support/wine.h"

namespace platform::win32 {
namespace {

constexpr char kTotalProcessorTime[] = "\\Processor(_Total)\\% Processor Time";

class Win32PerfCountersTest : public ::testing::Test {
 protected:
  // Collects twice: a rate counter has a value only from its second sample.
  static std::optional<double> ReadAfterTwoSamples(CounterQuery& query, CounterId counter) {
    if (!query.Collect()) return std::nullopt;
    ::Sleep(100);
    if (!query.Collect()) return std::nullopt;
    return query.ReadDouble(counter);
  }

  Win32PerfCounters counters;
};

TEST_F(Win32PerfCountersTest, ProcessorTimeNameIsFoundByItsIndex) {
  const auto name = counters.LookupNameByIndex(6);
  ASSERT_TRUE(name);
  EXPECT_FALSE(name->empty());
  EXPECT_EQ(name->find('\0'), std::string::npos) << "the closing NUL belongs to the buffer, not the name";
}

TEST_F(Win32PerfCountersTest, ProcessorObjectNameIsFoundByItsIndex) {
  const auto name = counters.LookupNameByIndex(238);
  if (!name) SKIP_UNDER_WINE_ELSE_FAIL("the counter name of index 238 (Processor)");
  EXPECT_FALSE(name->empty());
  EXPECT_EQ(name->find('\0'), std::string::npos);
}

TEST_F(Win32PerfCountersTest, UnknownIndexHasNoName) {
  EXPECT_FALSE(counters.LookupNameByIndex(0x7FFFFFF1u));
}

TEST_F(Win32PerfCountersTest, TotalProcessorTimeCanBeAddedAndReadsAPercentage) {
  const auto query = counters.OpenQuery();
  ASSERT_TRUE(query);
  const auto counter = query->AddCounter(kTotalProcessorTime);
  ASSERT_TRUE(counter);
  EXPECT_NE(*counter, 0u);
  const auto value = ReadAfterTwoSamples(*query, *counter);
  ASSERT_TRUE(value);
  EXPECT_GE(*value, 0.0);
  EXPECT_LE(*value, 100.0);
}

TEST_F(Win32PerfCountersTest, PathsThatCannotBeAddedAnswerEmpty) {
  const auto query = counters.OpenQuery();
  ASSERT_TRUE(query);
  for (const char* path : {"", "no path at all", "\\No Such Object(0)\\No Such Counter"}) {
    EXPECT_FALSE(query->AddCounter(path)) << path;
  }
  EXPECT_FALSE(query->ReadDouble(0));
}

TEST_F(Win32PerfCountersTest, FirstProcessorCounterReadsAPercentage) {
  const auto query = counters.OpenQuery();
  ASSERT_TRUE(query);
  // Not added is the failure the start-up reports; it must come back as
  // empty, never as a crash or a bogus handle.
  const auto counter = query->AddCounter("\\Processor(0)\\% Processor Time");
  if (!counter) SKIP_UNDER_WINE_ELSE_FAIL("per-processor counter instances (Wine's PDH refuses them, 0xC0000BB9)");
  const auto value = ReadAfterTwoSamples(*query, *counter);
  ASSERT_TRUE(value);
  EXPECT_GE(*value, 0.0);
  EXPECT_LE(*value, 100.0);
}

}  // namespace
}  // namespace platform::win32
