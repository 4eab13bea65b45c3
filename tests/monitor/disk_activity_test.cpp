#include "monitor/disk_activity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"

namespace monitor {
namespace {

using platform::DiskQueryStatus;
using platform::DriveType;
using platform::fake::FakeDrives;
using platform::fake::FakeMachine;

constexpr std::int64_t kSecond = 10'000'000;  // 100-ns units
constexpr std::int64_t kBootTime = 132'000'000'000'000'000;

// One fixed drive C: whose counters the test moves forward.
class DiskActivityTest : public testing::Test {
 protected:
  DiskActivityTest() {
    machine.drives.drives = {{"C:\\", FakeDrives::Drive{}}};
    Disk().record = {1'000'000, 2'000'000, kBootTime};
    sampler.InitDiskCounters();
  }

  FakeDrives::Drive& Disk() { return machine.drives.drives["C:\\"]; }

  // Moves C: on by `elapsed` with the given numbers of reads and writes.
  int Tick(std::uint32_t reads, std::uint32_t writes, std::int64_t elapsed = kSecond) {
    Disk().record.readCount += reads;
    Disk().record.writeCount += writes;
    Disk().record.queryTime += elapsed;
    return sampler.DiskActivity(0);
  }

  FakeMachine machine;
  DiskActivitySampler sampler{machine.drives, machine.os};
};

TEST_F(DiskActivityTest, TheFirstSampleIsMeasuredFromNothingAndShowsAboutZero) {
  EXPECT_EQ(sampler.DiskActivity(0), 0);
  EXPECT_EQ(sampler.MaxReadRate(), 400);
  EXPECT_EQ(sampler.MaxWriteRate(), 400);
}

TEST_F(DiskActivityTest, TheMaximumRateGrowsAndNeverShrinks) {
  sampler.DiskActivity(0);
  EXPECT_EQ(Tick(200, 0), 25);  // 50 % read, 0 % write
  EXPECT_EQ(sampler.FixedDriveSamples()[0].readPercent, 50);

  EXPECT_EQ(Tick(800, 0), 50);  // 800 reads/s raise the maximum and read 100 %
  EXPECT_EQ(sampler.MaxReadRate(), 800);
  EXPECT_EQ(sampler.FixedDriveSamples()[0].readPercent, 100);

  EXPECT_EQ(Tick(400, 0), 25);  // now 400 reads/s are 50 %
  EXPECT_EQ(sampler.FixedDriveSamples()[0].readPercent, 50);
  EXPECT_EQ(Tick(0, 0), 0);
  EXPECT_EQ(sampler.MaxReadRate(), 800);

  // Writes have their own maximum: 600 writes/s raise it and read 100 %.
  EXPECT_EQ(Tick(800, 1200, 2 * kSecond), 75);  // (50 + 100) / 2
  EXPECT_EQ(sampler.MaxWriteRate(), 600);
  EXPECT_EQ(sampler.MaxReadRate(), 800);
}

TEST_F(DiskActivityTest, ReadsAndWritesShareTheResult) {
  sampler.DiskActivity(0);
  EXPECT_EQ(Tick(400, 400), 100);
  EXPECT_EQ(Tick(4, 0), 0);  // 1 % read, 0 % write: 0.5 rounds to even
  EXPECT_EQ(Tick(12, 0), 2);  // 3 % / 2 = 1.5 rounds to even
  EXPECT_EQ(Tick(2, 0), 0);  // 0.5 % read rounds to 0
}

TEST_F(DiskActivityTest, ACounterThatWrappedStillCountsForward) {
  Disk().record.readCount = 0xFFFF'FF00u;
  sampler.DiskActivity(0);
  Disk().record.readCount = 0x0000'0100u;
  Disk().record.queryTime += kSecond;
  EXPECT_EQ(sampler.DiskActivity(0), 50);  // 512 reads/s
  EXPECT_EQ(sampler.MaxReadRate(), 512);
}

TEST_F(DiskActivityTest, NoElapsedTimeShowsZeroAndSetsANewBaseline) {
  sampler.DiskActivity(0);
  EXPECT_EQ(Tick(400, 0, 0), 0);
  EXPECT_EQ(Tick(400, 0, -kSecond), 0);  // the clock was set back
  EXPECT_EQ(sampler.MaxReadRate(), 400);
  EXPECT_EQ(Tick(200, 0), 25);  // measured from the set-back reading only
}

struct FailureCase {
  DiskQueryStatus status;
  std::size_t diskperfRuns;
};

class DiskFailureTest : public DiskActivityTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(DiskFailureTest, AFailedReadingShowsZeroAndTheNextIsMeasuredFromTheLastGoodOne) {
  sampler.DiskActivity(0);
  Disk().status = GetParam().status;
  EXPECT_EQ(Tick(400, 0), 0);
  EXPECT_EQ(Tick(400, 0), 0);
  Disk().status = DiskQueryStatus::Ok;
  EXPECT_EQ(Tick(400, 0), 50);  // 1200 reads in 3 s: 400 reads/s
  EXPECT_EQ(sampler.MaxReadRate(), 400);
  EXPECT_EQ(machine.os.runs.size(), GetParam().diskperfRuns);
}

INSTANTIATE_TEST_SUITE_P(Table, DiskFailureTest,
                         testing::Values(FailureCase{DiskQueryStatus::OpenFailed, 0},
                                         FailureCase{DiskQueryStatus::RequestFailed, 1}));

class DiskGivenUpTest : public DiskActivityTest, public testing::WithParamInterface<DiskQueryStatus> {};

TEST_P(DiskGivenUpTest, IsAskedOnceUntilTheDrivesAreListedAgain) {
  machine.drives.drives["D:\\"] = FakeDrives::Drive{};
  sampler.InitDiskCounters();
  Disk().status = GetParam();
  sampler.DiskActivity(1);
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_EQ(sampler.DiskActivity(0), 0);
    EXPECT_EQ(sampler.DiskActivity(1), 0);
  }
  // C: was asked once, D: on every tick; a refused request switched the counters on as before.
  EXPECT_EQ(machine.drives.queries, 5);
  EXPECT_EQ(machine.os.runs.size(), GetParam() == DiskQueryStatus::NotSupported ? 1u : 0u);

  // A new listing asks again, and a drive that learnt the request is measured.
  Disk().status = DiskQueryStatus::Ok;
  sampler.InitDiskCounters();
  sampler.DiskActivity(0);
  EXPECT_EQ(Tick(400, 0), 50);
}

// A device without the request, and one this process may not open.
INSTANTIATE_TEST_SUITE_P(Table, DiskGivenUpTest,
                         testing::Values(DiskQueryStatus::NotSupported, DiskQueryStatus::AccessDenied));

TEST_F(DiskActivityTest, SwitchesTheCountersOnOncePerRunByTheFullPath) {
  machine.drives.drives["D:\\"] = FakeDrives::Drive{};
  sampler.InitDiskCounters();
  for (auto& [root, drive] : machine.drives.drives) drive.status = DiskQueryStatus::RequestFailed;
  machine.os.runSucceeds = false;  // even when it could not be started
  for (int tick = 0; tick < 3; ++tick) {
    for (std::size_t i = 0; i < sampler.FixedDriveSamples().size(); ++i) EXPECT_EQ(sampler.DiskActivity(i), 0);
  }
  EXPECT_EQ(machine.os.runs, std::vector<std::string>{"C:\\windows\\system32\\diskperf.exe -y"});
  // The tick waits for it only so long.
  EXPECT_EQ(machine.os.runLimits, std::vector<std::chrono::milliseconds>{DiskActivitySampler::kSwitchOnLimit});
  EXPECT_LE(DiskActivitySampler::kSwitchOnLimit, std::chrono::seconds(10));
}

TEST_F(DiskActivityTest, QueryDiskPerformanceMarksAnUnreadableDrive) {
  const platform::DiskPerformance good = sampler.QueryDiskPerformance("c:");  // any case
  EXPECT_EQ(good.readCount, 1'000'000u);
  EXPECT_EQ(good.queryTime, kBootTime);

  const platform::DiskPerformance missing = sampler.QueryDiskPerformance("Q:");
  EXPECT_EQ(missing.readCount, 0u);
  EXPECT_EQ(missing.writeCount, 0u);
  EXPECT_EQ(missing.queryTime, -10000);
}

TEST(InitDiskCounters, ListsTheFixedDrivesOnly) {
  FakeMachine machine;
  const auto drive = [](DriveType type) { return FakeDrives::Drive{type, DiskQueryStatus::Ok, {}}; };
  machine.drives.drives = {{"A:\\", drive(DriveType::Removable)}, {"C:\\", drive(DriveType::Fixed)},
                           {"D:\\", drive(DriveType::CdRom)},     {"E:\\", drive(DriveType::Fixed)},
                           {"R:\\", drive(DriveType::RamDisk)},   {"Z:\\", drive(DriveType::Remote)}};
  DiskActivitySampler sampler(machine.drives, machine.os);
  sampler.InitDiskCounters();
  std::vector<std::string> names;
  for (const DriveSample& sample : sampler.FixedDriveSamples()) names.push_back(sample.name);
  EXPECT_EQ(names, (std::vector<std::string>{"C:", "E:"}));
  EXPECT_EQ(sampler.DiskActivity(2), 0);  // no such entry
}

}  // namespace
}  // namespace monitor
