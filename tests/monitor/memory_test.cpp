/*
 * Checks how memory figures read from a FakeSystemFigures become kilobyte totals and a resource
 * score. The fake reports memory in bytes, so each case turns its KB figures into bytes first.
 * TotalPhysicalKB must round physical memory up to whole megabytes. UpdateMemoryAndScore must
 * store free memory and swap in KB and add up to 25 points each for CPU, disk, memory and swap.
 * Emptying `system.memory` stands for memory that cannot be read: the total then falls to 0, while
 * the stored figures stay as they were.
 */
#include "monitor/memory.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace monitor {
namespace {

using platform::fake::FakeSystemFigures;

// Turns the cases' KB figures into the bytes the fake reports.
constexpr std::uint64_t kKB = 1024;

// One row of the table: the physical memory set, in KB, and the whole megabytes it must round up
// to.
struct TotalCase {
  std::uint64_t physicalKB;
  std::int64_t expectedMB;
};

class TotalPhysicalTest : public testing::TestWithParam<TotalCase> {};

// The result must be a whole number of megabytes given in KB. A partial megabyte rounds up, an
// exact one does not: 1'047'000 KB is 1022.46 MB and gives 1023, 1'047'552 KB is exactly 1023 MB
// and stays 1023, and 1'048'577 KB is one KB over 1024 MB and gives 1025.
TEST_P(TotalPhysicalTest, RoundsUpToWholeMegabytes) {
  FakeSystemFigures system;
  system.memory->totalPhys = GetParam().physicalKB * kKB + 1000;  // bytes below a KB do not count
  const std::int64_t totalKB = TotalPhysicalKB(system);
  EXPECT_EQ(totalKB % 1024, 0);
  EXPECT_EQ(totalKB / 1024, GetParam().expectedMB);
}

INSTANTIATE_TEST_SUITE_P(Table, TotalPhysicalTest,
                         testing::Values(TotalCase{1'047'000, 1023}, TotalCase{1'047'552, 1023},
                                         TotalCase{2'096'628, 2048}, TotalCase{1'048'576, 1024},
                                         TotalCase{1'048'577, 1025},
                                         // 4 TB: beyond what 32 bits hold in KB
                                         TotalCase{4ull << 30, 4ll << 20}));

// Emptying the memory figures makes the total 0.
TEST(TotalPhysicalKB, IsZeroWhenMemoryCannotBeRead) {
  FakeSystemFigures system;
  system.memory.reset();
  EXPECT_EQ(TotalPhysicalKB(system), 0);
}

// cpu and disk count against the score: each gives 25 * (100 - value) / 100 points. Free memory
// gives 25 * freeKB / (totalMB * 1024), and swap gives 25 * swapFreeKB / swapTotalKB.
struct ScoreCase {
  int cpu;
  int disk;
  std::uint64_t freeKB;
  std::int64_t totalMB;
  std::uint64_t swapTotalKB;
  std::uint64_t swapFreeKB;
  int expected;
};

class ResourceScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ResourceScoreTest, AddsAQuarterForEachResource) {
  const ScoreCase& c = GetParam();
  FakeSystemFigures system;
  system.memory->availPhys = c.freeKB * kKB;
  system.memory->totalPageFile = c.swapTotalKB * kKB;
  system.memory->availPageFile = c.swapFreeKB * kKB;
  // The state starts default-built, so the score comes only from this one update.
  MemoryState state;
  UpdateMemoryAndScore(system, c.totalMB, c.cpu, c.disk, state);
  EXPECT_EQ(state.ResourceScore, c.expected);
}

// In the last case each term is zero, so the sum is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourceScoreTest,
    testing::Values(
        // everything free is 100 points, shown as 99
        ScoreCase{0, 0, 1024 * 1024, 1024, 2048 * 1024, 2048 * 1024, 99},
        // no page file counts as all swap free
        ScoreCase{100, 100, 0, 1024, 0, 0, 25}, ScoreCase{100, 100, 0, 1024, 0, 12345, 25},
        // every term rounds halves to even: 12.5 -> 12, 22.5 -> 22, 12.5 -> 12, 6.25 -> 6
        ScoreCase{50, 10, 512 * 1024, 1024, 4096, 1024, 52},
        // 24.5 -> 24, 23.5 -> 24, 18.75 -> 19, 25
        ScoreCase{2, 6, 768 * 1024, 1024, 100, 100, 92},
        // no known total memory gives no memory points
        ScoreCase{0, 0, 512 * 1024, 0, 100, 100, 75},
        ScoreCase{100, 100, 0, 1024, 1000, 0, 0}));

// Terabyte figures. 6 TB of swap is 6 << 30 KB, more than 32 bits can hold. The 1023 bytes below a
// whole KB are dropped when free memory is converted.
TEST(UpdateMemoryAndScore, TakesTheFiguresInKilobytes) {
  FakeSystemFigures system;
  system.memory->availPhys = (3ull << 40) + 1023;  // 3 TB and a few bytes
  system.memory->totalPageFile = 6ull << 40;
  system.memory->availPageFile = 5ull << 40;
  MemoryState state;
  UpdateMemoryAndScore(system, 4ll << 20, 0, 0, state);
  EXPECT_EQ(state.freePhysicalKB, 3ll << 30);
  EXPECT_EQ(state.totalSwapKB, 6ll << 30);
  EXPECT_EQ(state.freeSwapKB, 5ll << 30);
  EXPECT_EQ(state.ResourceScore, 25 + 25 + 19 + 21);  // 18.75 -> 19, 20.83 -> 21
}

// With memory unreadable, the second call keeps the three stored figures but still scores again.
// Moving CPU from 0 to 100 takes its 25 points away.
TEST(UpdateMemoryAndScore, KeepsThePreviousFiguresWhenMemoryCannotBeRead) {
  FakeSystemFigures system;
  system.memory->availPhys = 512 * kKB * kKB;
  system.memory->totalPageFile = 1024 * kKB;
  system.memory->availPageFile = 256 * kKB;
  MemoryState state;
  UpdateMemoryAndScore(system, 1024, 0, 0, state);
  const MemoryState before = state;
  // 512 MB free of 1024 MB is 12.5 points, rounded to 12. 256 KB of swap free out of 1024 KB is
  // 6.25 points, rounded to 6.
  ASSERT_EQ(before.ResourceScore, 25 + 25 + 12 + 6);

  system.memory.reset();
  UpdateMemoryAndScore(system, 1024, 100, 0, state);
  EXPECT_EQ(state.freePhysicalKB, before.freePhysicalKB);
  EXPECT_EQ(state.totalSwapKB, before.totalSwapKB);
  EXPECT_EQ(state.freeSwapKB, before.freeSwapKB);
  EXPECT_EQ(state.ResourceScore, before.ResourceScore - 25);  // scored again with the new CPU figure
}

}  // namespace
}  // namespace monitor
