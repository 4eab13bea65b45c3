// Logical drives and the disk performance request of the disk sampler.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/win32/win32_drives.h"
#include "support/wine.h"

namespace platform::win32 {
namespace {

// A drive letter that names no drive on this machine, if there is one.
std::optional<char> UnusedDriveLetter() {
  // A bit mask of the logical drives: bit 0 is A, bit 2 is C, and bit 25 is Z.
  const DWORD used = GetLogicalDrives();
  // Searches from Z down to D, so A to C are never picked; with only C and D in use, the answer is
  // 'Z'.
  for (char letter = 'Z'; letter >= 'D'; --letter)
    if (!(used & (1u << (letter - 'A')))) return letter;
  // Empty when D to Z are all in use; every caller then skips.
  return std::nullopt;
}

class Win32DrivesTest : public ::testing::Test {
 protected:
  Win32Drives drives;
};

TEST_F(Win32DrivesTest, DriveStringsAreTheRootsOfEveryLogicalDrive) {
  const std::vector<std::string> roots = drives.LogicalDriveStrings();
  std::string expected;
  const DWORD used = GetLogicalDrives();
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (used & (1u << (letter - 'A'))) expected += std::string(1, letter) + ":\\ ";
  std::string listed;
  // A space follows each root here too, so both strings end the same way.
  for (const std::string& root : roots) listed += root + " ";
  EXPECT_EQ(listed, expected);
}

TEST_F(Win32DrivesTest, SystemDriveIsAFixedDisk) {
  const std::vector<std::string> roots = drives.LogicalDriveStrings();
  // Asserted first, so DriveTypeOf is never asked about a C: that does not exist.
  ASSERT_NE(std::find(roots.begin(), roots.end(), "C:\\"), roots.end());
  EXPECT_EQ(drives.DriveTypeOf("C:\\"), DriveType::Fixed);
}

TEST_F(Win32DrivesTest, RootOfNoDriveHasNoRootDirectory) {
  const auto letter = UnusedDriveLetter();
  if (!letter) GTEST_SKIP() << "every drive letter from D: to Z: is in use";
  EXPECT_EQ(drives.DriveTypeOf(std::string(1, *letter) + ":\\"), DriveType::NoRootDir);
}

TEST_F(Win32DrivesTest, DeviceOfNoDriveCannotBeOpened) {
  const auto letter = UnusedDriveLetter();
  if (!letter) GTEST_SKIP() << "every drive letter from D: to Z: is in use";
  // The device is named without the trailing backslash ("X:"), unlike the root form that
  // DriveTypeOf takes.
  EXPECT_EQ(drives.QueryDiskPerformance(std::string(1, *letter) + ":").status,
            DiskQueryStatus::OpenFailed);
}

TEST_F(Win32DrivesTest, SystemDriveAnswersTheRequestWhateverTheNameCase) {
  const DiskPerformanceResult upper = drives.QueryDiskPerformance("C:");
  // The volume opens for reading and writing only with administrator rights,
  // which the programs, and so their tests, run with.
  ASSERT_NE(upper.status, DiskQueryStatus::OpenFailed);
  // Compared with whatever the upper-case name returned, so this holds whether or not the request
  // is supported.
  EXPECT_EQ(drives.QueryDiskPerformance("c:").status, upper.status);
}

TEST_F(Win32DrivesTest, SystemDriveCountersMoveForward) {
  const DiskPerformanceResult first = drives.QueryDiskPerformance("C:");
  // NotSupported skips the test under Wine and fails it elsewhere.
  if (first.status == DiskQueryStatus::NotSupported)
    SKIP_UNDER_WINE_ELSE_FAIL("the disk performance request (Wine fails it with error 50, ERROR_NOT_SUPPORTED)");
  ASSERT_EQ(first.status, DiskQueryStatus::Ok);
  ::Sleep(20);
  const DiskPerformanceResult second = drives.QueryDiskPerformance("C:");
  ASSERT_EQ(second.status, DiskQueryStatus::Ok);
  // The 20 ms pause lets queryTime advance; the read and write counts may stay equal when no disk
  // I/O happens, so they are only required not to drop.
  EXPECT_GT(second.record.queryTime, first.record.queryTime);
  EXPECT_GE(second.record.readCount, first.record.readCount);
  EXPECT_GE(second.record.writeCount, first.record.writeCount);
}

}  // namespace
}  // namespace platform::win32

namespace platform::win32 {
namespace {

TEST(Win32VolumeTest, SystemDriveShowsItsFileSystemAndFreeSpace) {
  Win32Drives drives;
  const VolumeFigures figures = drives.ReadVolume("C:\\");
  ASSERT_TRUE(figures.volume.has_value());
  EXPECT_FALSE(figures.volume->fileSystem.empty());
  ASSERT_TRUE(figures.space.has_value());
  ULARGE_INTEGER callerFree{}, total{}, totalFree{};
  ASSERT_TRUE(GetDiskFreeSpaceExW(L"C:\\", &callerFree, &total, &totalFree));
  const double mine = static_cast<double>(totalFree.QuadPart);
  // Free space can change between the two reads, so it gets a 1% tolerance; the total must match
  // exactly. The comparison is against the free bytes of the whole volume, not the caller's share.
  EXPECT_NEAR(static_cast<double>(figures.space->freeBytes), mine, mine * 0.01);
  EXPECT_EQ(figures.space->totalBytes, total.QuadPart);
  ASSERT_TRUE(figures.clusters.has_value());
  EXPECT_GT(figures.clusters->bytesPerSector, 0u);
  EXPECT_TRUE(drives.CanListRoot("C:\\"));
}

TEST(Win32VolumeTest, AnUnusedLetterReadsAsEmptyWithoutABox) {
  Win32Drives drives;
  const auto letter = UnusedDriveLetter();
  if (!letter) GTEST_SKIP() << "every drive letter from D: to Z: is in use";
  const std::string root = std::string(1, *letter) + ":\\";
  // Neither figure is read for a letter that names no drive, and the test can finish without a
  // person only if no message box appears.
  EXPECT_FALSE(drives.CanListRoot(root));
  const VolumeFigures figures = drives.ReadVolume(root);
  EXPECT_FALSE(figures.space.has_value());
  EXPECT_FALSE(figures.volume.has_value());
}

}  // namespace
}  // namespace platform::win32
