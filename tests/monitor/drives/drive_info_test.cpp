// The drive page's figures: formats, the serial, a drive that is not ready
// and the fall-back to C:.
#include "monitor/drives/drive_info.h"

#include <gtest/gtest.h>

#include "monitor/drives/drive_page.h"
#include "platform/fake/fake_platform.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace monitor {
namespace {

// A drive entry of the given type with ready cleared; every other field keeps the FakeDrives
// default.
platform::fake::FakeDrives::Drive NotReady(platform::DriveType type) {
  platform::fake::FakeDrives::Drive drive;
  drive.type = type;
  drive.ready = false;
  return drive;
}

TEST(DriveFiguresTest, SizesAndSerials) {
  const common::NumberSeparators dot{};
  // Sizes are given in megabytes: 80000 / 1024 = 78.125 shows as 78.13 GB, while 700 stays in MB.
  EXPECT_EQ(SizeText(80000, dot), "78.13 GB.");
  EXPECT_EQ(SizeText(700, dot), "700.00 MB.");
  // A value below one is written without a leading zero.
  EXPECT_EQ(SizeText(0.5, dot), ".50 MB.");
  EXPECT_EQ(SizeText(3 * 1024 * 1024, dot), "3072.00 GB.") << "3 TB shows its true size";
  // With these separators the decimals follow a comma.
  EXPECT_EQ(SizeText(700, common::NumberSeparators{".", ","}), "700,00 MB.");
  // The serial is eight upper-case hex digits split four and four, and leading zeros are kept, as
  // 00C0 shows.
  EXPECT_EQ(SerialText(0x1A2B3C4D), "1A2B-3C4D");
  EXPECT_EQ(SerialText(0x00C0FFEE), "00C0-FFEE");
  EXPECT_EQ(DriveTypeText(platform::DriveType::CdRom), "[CD Rom Drive]");
  EXPECT_EQ(DriveTypeText(platform::DriveType::NoRootDir), "[Unknown]");
}

// C: is never added here, so it is the fake's own drive: 100 GiB in total, 60 GiB used, NTFS. Only
// the letter of "c: [SYSTEM]" is used, and case does not matter.
TEST(ReadDriveInfoTest, TakesTheLetterOnlyAndKeepsRefusedPartsEmpty) {
  platform::fake::FakeDrives drives;
  drives.drives["D:\\"] = NotReady(platform::DriveType::CdRom);
  const DriveInfo c = ReadDriveInfo(drives, "c: [SYSTEM]");
  EXPECT_EQ(c.driveType, "[Fixed Drive]");
  EXPECT_EQ(c.totalBytes, std::to_string(100ull << 30));
  EXPECT_EQ(c.usedBytes, std::to_string(60ull << 30));
  EXPECT_EQ(c.fileSystem, "NTFS");
  EXPECT_EQ(c.serial, "1A2B-3C4D");
  EXPECT_EQ(c.sectorsPerCluster, "8");
  // D: is not ready: its type is still read, but its size and file system come back empty.
  const DriveInfo d = ReadDriveInfo(drives, "d:");
  EXPECT_EQ(d.driveType, "[CD Rom Drive]");
  EXPECT_EQ(d.totalBytes, "");
  EXPECT_EQ(d.fileSystem, "");
}

// Adds a not-ready A: and E: beside the fake's C:, so the list holds a:, c: and e: in that order.
class DrivePageTest : public ::testing::Test {
 protected:
  DrivePageTest() {
    machine.drives.drives["A:\\"] = NotReady(platform::DriveType::Removable);
    machine.drives.drives["E:\\"] = NotReady(platform::DriveType::CdRom);
  }
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  ui::Form form{"Form5"};
  ui::Frame frame{form, "Frame1", 1};
  // Timer2 has an interval of 2000 and starts disabled; Shown enables it and Hidden disables it.
  ui::Timer timer{form, "Timer2", 2000, false};
  i18n::LanguageTexts texts;
  common::NumberSeparators separators;
  DrivePage page{frame, texts, machine.drives, timer, separators};

  // Lets the drive reads under way come back, as the message loop does.
  void Settle() {
    while (page.Reading()) ASSERT_TRUE(backend.RunPosted());
  }
};

// c: is chosen even though a: comes first. The bar with index 3 works in megabytes, so 100 GB is
// 102400 and 60 GB used is 61440.
TEST_F(DrivePageTest, ListsDrivesChoosesCAndShowsItsFigures) {
  page.FillDriveList();
  ASSERT_EQ(page.Drive1.ListCount(), 3);
  EXPECT_EQ(page.Drive1.Text(), "c: [SYSTEM]");
  page.Shown();
  Settle();
  EXPECT_TRUE(timer.Enabled());
  EXPECT_NE(page.Label10[0].Caption().find("100.00 GB."), std::string::npos);
  EXPECT_NE(page.Label10[1].Caption().find("40.00 GB."), std::string::npos);
  EXPECT_EQ(page.Label10[4].Caption(), "Serial: 1A2B-3C4D");
  EXPECT_EQ(page.vkBar1[3].Max(), 102400);
  EXPECT_EQ(page.vkBar1[3].Value(), 61440);
  page.Hidden();
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(DrivePageTest, AnEmptyDriveSwitchesBackToC) {
  page.FillDriveList();
  page.Shown();
  page.Drive1.SetListIndex(2);  // e:, no medium
  // Settle lets the read of e: finish; finding no medium, the page falls back to c: and shows its
  // NTFS.
  Settle();
  EXPECT_EQ(page.Drive1.Text(), "c: [SYSTEM]");
  EXPECT_NE(page.Label10[7].Caption().find("NTFS"), std::string::npos);
  EXPECT_TRUE(timer.Enabled()) << "the refresh goes on";
}

TEST_F(DrivePageTest, WithoutCANotReadyDriveShowsItsTypeAndEmptyFigures) {
  // Without C: there is nothing to fall back to, so the first entry a: stays chosen although it is
  // not ready.
  machine.drives.drives.erase("C:\\");
  page.FillDriveList();
  page.Shown();
  Settle();
  EXPECT_EQ(page.Drive1.Text(), "a:");
  EXPECT_NE(page.Label10[10].Caption().find("[Removable Disk Drive]"), std::string::npos);
  EXPECT_EQ(page.Label10[4].Caption(), "Serial: ");
  EXPECT_EQ(page.vkBar1[3].Value(), 0);
}

TEST_F(DrivePageTest, ADriveThatTakesItsTimeLeavesThePageWorkingAndTheLastChoiceWins) {
  // Indexing the map creates N: with default fields and only its type changed; it comes last in
  // the list.
  machine.drives.drives["N:\\"].type = platform::DriveType::Remote;
  page.FillDriveList();
  page.Shown();
  Settle();
  // Hold makes the next drive query wait at the gate, and WaitForCaller confirms the read of n: is
  // blocked there.
  machine.drives.gate.Hold();
  page.Drive1.SetListIndex(page.Drive1.ListCount() - 1);  // n:, a share that is slow to answer
  ASSERT_TRUE(machine.drives.gate.WaitForCaller());
  // The tick handler is attached only now, so the refreshes during Advance happen while n: is
  // still blocked.
  timer.OnTimer = [this] { page.Timer2_Timer(); };
  backend.Advance(4000);  // the refresh does not ask the waiting drive again
  page.Drive1.SetListIndex(0);  // back to a: before n: answered
  machine.drives.gate.Open();
  Settle();
  EXPECT_EQ(page.Drive1.Text(), "c: [SYSTEM]") << "a: has no medium: back to C:";
  EXPECT_NE(page.Label10[10].Caption().find("[Fixed Drive]"), std::string::npos)
      << "the late answer of n: does not overwrite the page";
}

}  // namespace
}  // namespace monitor
