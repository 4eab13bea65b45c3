// The startup page on real windows with the real scheduler and trust check:
// a log-on task that schtasks registered shows by its name, with the
// publisher of the program it starts (this program's own files are not
// signed), and goes from the scheduler when it is removed from the list; a
// Run value of this program reads "(Unsigned)".
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/utf.h"
#include "i18n/language_texts.h"
#include "listutil/icon_cache.h"
#include "platform/win32/win32_platform.h"
#include "startup/startup_page.h"
#include "support/box_answerer.h"
#include "support/logon_task.h"
#include "support/wine.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/win32/win32_backend.h"

namespace {

constexpr wchar_t kTaskName[] = L"QuillonStartupPageTask";

// The program's path as Windows writes it: a command line's "/" starts an
// argument.
std::wstring ProgramPath() {
  std::wstring path = common::Widen(QUILLON_BIN_DIR) + L"\\QuillonManager.exe";
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

class StartupPageWineTest : public ::testing::Test {
 protected:
  StartupPageWineTest() {
    form.Move(0, 0, 12000, 8000);
    form.Load();
    page.AddTabs();
    page.ApplyLayout(pages::PageLayout{11000, 7000, false});
    frame.SetVisible(true);
    form.Show();
  }
  // Lets the answers of the scheduler and the trust checks in, as the
  // message loop would; false when they did not come within 30 seconds.
  bool SettleLists() {
    for (int tries = 0; tries < 1500; ++tries) {
      if (!page.ListingTasks() && !page.CheckingPublishers()) return true;
      ui::DoEvents();
      ::Sleep(20);
    }
    return false;
  }
  int RowOf(std::string_view name) const {
    for (int row = 0; row < page.ListView5.RowCount(); ++row)
      if (page.ListView5.Text(row) == name) return row;
    return -1;
  }

  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform machine;
  platform::Platform bundle = machine.AsPlatform();
  i18n::LanguageTexts texts;
  ui::Form form{"Form5"};
  ui::Frame frame{form, "Frame1", 5};
  tasks::IconCache icons{bundle.icons};
  startup::StartupPage page{frame, texts, bundle, icons};
};

TEST_F(StartupPageWineTest, ALogOnTaskShowsByItsNameWithItsPublisherAndGoesWhenRemoved) {
  if (!bundle.scheduledTasks.List()) SKIP_UNDER_WINE_ELSE_FAIL("a task scheduler service");
  quillon_test::LogonTask task(kTaskName, ProgramPath(), L"");
  ASSERT_EQ(task.Registered(), 0) << "schtasks /create /xml";

  const auto listed = bundle.scheduledTasks.List();
  ASSERT_TRUE(listed.has_value());
  const auto made = std::find_if(listed->begin(), listed->end(),
                                 [](const platform::ScheduledTask& one) { return one.name == "QuillonStartupPageTask"; });
  ASSERT_NE(made, listed->end()) << "the scheduler has the task";
  if (made->triggers.empty())
    SKIP_UNDER_WINE_ELSE_FAIL("its scheduler reads no log-on trigger from a task's XML, so the task starts nothing here");

  page.ShowView(startup::StartupView::Programs);
  ASSERT_TRUE(SettleLists());
  const int row = RowOf("QuillonStartupPageTask");
  ASSERT_GE(row, 0) << "the task is listed by its name";
  EXPECT_EQ(page.ListView5.Text(row, 3), "Task Scheduler\\QuillonStartupPageTask (At log-on)");
  EXPECT_EQ(page.ListView5.Text(row, 4), "(Unsigned)") << "the program's own files carry no signature";

  page.ListView5.SetChecked(page.ListView5.Key(row), true);
  {
    const quillon_test::BoxAnswerer yes(IDYES);
    page.RemoveTickedEntries();
    ASSERT_TRUE(SettleLists());
  }
  EXPECT_EQ(RowOf("QuillonStartupPageTask"), -1) << "gone from the list";
  const auto left = bundle.scheduledTasks.List();
  ASSERT_TRUE(left.has_value());
  for (const platform::ScheduledTask& other : *left)
    EXPECT_NE(other.name, "QuillonStartupPageTask") << "and from the scheduler";
}

TEST_F(StartupPageWineTest, TheProgramsOwnUnsignedFileReadsUnsignedInThePublisherColumn) {
  constexpr wchar_t kRun[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  constexpr wchar_t kValue[] = L"QuillonPublisherTest";
  const std::wstring program = L"\"" + ProgramPath() + L"\"";
  ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kRun, kValue, REG_SZ, program.c_str(),
                              static_cast<DWORD>((program.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  page.ShowView(startup::StartupView::Programs);
  const bool settled = SettleLists();
  const int row = RowOf("QuillonPublisherTest");
  const std::string publisher = page.ListView5.Text(row, 4);
  ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kRun, kValue);
  ASSERT_TRUE(settled);
  ASSERT_GE(row, 0);
  EXPECT_EQ(publisher, "(Unsigned)");
}

}  // namespace
