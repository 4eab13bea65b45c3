// Trimming on the real system: the working sets of the processes this user
// may change are emptied, the standby list purge answers what the system
// said, and a whole run reports free memory and the paging around it. The
// figures go to the test's output, for the record of what a trim costs here.
#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "i18n/language_texts.h"
#include "optimizer/trim_run.h"
#include "platform/win32/win32_memory_trim.h"
#include "platform/win32/win32_system_figures.h"
#include "support/child_process.h"
#include "support/wine.h"

namespace {

// The minutes of the real run, shortened to a few seconds of real waiting.
bool ShortWait(std::chrono::milliseconds, std::stop_token stop) {
  return optimizer::WaitOrStop(std::chrono::seconds(5), stop);
}

TEST(MemoryTrimWineTest, EmptiesTheWorkingSetsOfTheUsersProcesses) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  platform::win32::Win32MemoryTrim trim;
  const platform::WorkingSetTrim done = trim.TrimWorkingSets();
  EXPECT_GE(done.trimmed, 2) << "this test and its own child at least";
  EXPECT_EQ(done.refused, 0);
}

TEST(MemoryTrimWineTest, ATrimRunReportsFreeMemoryAndPagingAroundIt) {
  platform::win32::Win32SystemFigures figures;
  platform::win32::Win32MemoryTrim trim;
  for (const auto kind : {optimizer::TrimKind::WorkingSets, optimizer::TrimKind::StandbyList}) {
    // The paging before, as the sampling ticks keep it.
    const optimizer::PagingReading before = optimizer::ReadPaging(figures);
    ASSERT_TRUE(ShortWait({}, {}));
    const optimizer::TrimReport report = optimizer::MeasureTrim(kind, figures, trim, before, ShortWait, {});
    ASSERT_TRUE(report.freeBeforeMB && report.freeAfterMB);
    EXPECT_GT(*report.freeBeforeMB, 0u);
    ASSERT_TRUE(report.faultsBefore && report.faultsAfter) << "the system's performance figures count page reads";
    std::cout << optimizer::TrimReportText(report, i18n::LanguageTexts{}, common::NumberSeparators{})
              << "\n";
    if (kind == optimizer::TrimKind::StandbyList && report.purge == platform::PurgeOutcome::Refused &&
        quillon_test::RunningUnderWine())
      std::cout << "(Wine has no memory lists: the purge call is refused)\n";
  }
}

}  // namespace
