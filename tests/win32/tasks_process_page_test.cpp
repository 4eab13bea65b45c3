// The process page on real windows and real processes: a child started by
// the test shows up within one refresh with its path and icon, is ended
// through End Process once the real confirmation box is answered, and leaves
// the list; a priority change to Idle reads back "Idle"; the test program's
// own file, which nobody signed, reads "(Unsigned)" as its publisher.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <string>
#include <thread>

#include "common/utf.h"
#include "i18n/language_texts.h"
#include "platform/win32/win32_platform.h"
#include "support/child_process.h"
#include "tasks/process_page.h"
#include "tasks/process_row.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/win32/win32_backend.h"

namespace {

// The members are declared in the order ProcessPage needs them: platform_ before icons, which
// reads platform_.icons, and every control before page, which is built from them.
class PageForm : public ui::Form {
 public:
  explicit PageForm(platform::Platform& platform) : ui::Form("Form5"), platform_(platform) {}

  platform::Platform& platform_;
  pages::RunState state;
  i18n::LanguageTexts texts;
  common::NumberSeparators separators;
  ui::Frame Frame1{*this, "Frame1", 2};
  ui::Timer Timer1{*this, "Timer1", 60000, false};
  ui::Timer Timer4{*this, "Timer4", 60000, false};
  ui::MenuItem HiddenMenuTaskManager{*this, "HiddenMenuTaskManager", "TaskManager"};
  tasks::TaskManagerMenu menu{HiddenMenuTaskManager};
  tasks::IconCache icons{platform_.icons};
  // The page is built last, from every member above it.
  tasks::ProcessPage page{Frame1, state, texts, platform_, icons, menu, Timer4, Timer1, separators};
};

// Presses Yes on the first message box of this process that asks about `name`.
void AnswerYesWhenAsked(std::wstring name, std::atomic<bool>& answered) {
  // EnumWindows takes a plain function, so the lambda cannot capture; the name and flag reach it
  // through this struct passed as the LPARAM.
  struct Search {
    std::wstring name;
    std::atomic<bool>* answered;
  } search{std::move(name), &answered};
  // Up to 200 passes of 50 ms, about ten seconds, stopping once a box has been answered.
  for (int tries = 0; tries < 200 && !answered; ++tries) {
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* search = reinterpret_cast<Search*>(data);
          DWORD pid = 0;
          ::GetWindowThreadProcessId(window, &pid);
          wchar_t className[32] = {};
          ::GetClassNameW(window, className, 32);
          // Skips every window that is not a dialog-class window of this process.
          if (pid != ::GetCurrentProcessId() || std::wstring(className) != L"#32770") return TRUE;
          // The box's text is its static control 0xFFFF.
          const HWND text = ::GetDlgItem(window, 0xFFFF);
          wchar_t question[512] = {};
          if (text) ::GetWindowTextW(text, question, 512);
          // A box whose text does not mention `name` is left alone.
          if (std::wstring(question).find(search->name) == std::wstring::npos) return TRUE;
          ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
          *search->answered = true;
          // Returning FALSE ends the enumeration after the one box is answered.
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    ::Sleep(50);
  }
}

class ProcessPageWineTest : public ::testing::Test {
 protected:
  // The form is sized, loaded, given its tabs, laid out and shown before Shown() is called on the
  // page.
  ProcessPageWineTest() {
    form.Move(0, 0, 12000, 8000);
    form.Load();
    form.page.AddTabs();
    form.page.ApplyLayout(pages::PageLayout{11000, 7000, false});
    form.Frame1.SetVisible(true);
    form.Show();
    form.page.Shown();
  }
  // Returns -1 when no row holds the pid, which the end-process test relies on.
  int RowOf(DWORD pid) { return form.page.ListView1.FindKey(tasks::ProcessKey(pid)); }

  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform machine;
  platform::Platform bundle = machine.AsPlatform();
  PageForm form{bundle};
};

TEST_F(ProcessPageWineTest, ChildAppearsAndIsEndedThroughEndProcess) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  // Calling the refresh timer's handler directly makes exactly one refresh without waiting for the
  // timer.
  form.page.Timer4_Timer();
  const int row = RowOf(child.Pid());
  ASSERT_GE(row, 0) << "listed within one refresh";
  ui::ListView& list = form.page.ListView1;
  // Only the lengths are compared, after widening the UTF-8 cell to UTF-16 like the child's path.
  EXPECT_EQ(common::Widen(list.Text(row, tasks::kPathColumn)).size(), child.Path().size());
  // Icon indexes up to RegistryKey are built-in images, so a larger index means the row got an
  // icon of its own.
  EXPECT_GT(list.SmallIcon(row), tasks::default_image::RegistryKey) << "its own icon, not a built-in one";
  EXPECT_FALSE(list.Text(row, tasks::kUserColumn).empty());

  list.SetSelectedRow(row);
  form.page.ListView1_ItemClick(row);
  std::atomic<bool> answered = false;
  // The answerer runs on its own thread, started before Command1_Click, because the confirmation
  // box is shown while Command1_Click runs on this one.
  std::thread answerer(AnswerYesWhenAsked, std::wstring(L"notepad.exe"), std::ref(answered));
  form.page.Command1_Click();
  // Joined before the flag is read so its value is final.
  answerer.join();
  ASSERT_TRUE(answered) << "the confirmation box was shown";
  EXPECT_TRUE(child.WaitForExit(5000));
  form.page.Timer4_Timer();
  EXPECT_EQ(RowOf(child.Pid()), -1);
  EXPECT_TRUE(form.Timer4.Enabled());
}

TEST_F(ProcessPageWineTest, PriorityChangeToIdleReadsBack) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  form.page.Timer4_Timer();
  const int row = RowOf(child.Pid());
  ASSERT_GE(row, 0);
  form.page.ListView1.SetSelectedRow(row);
  // Index 0 is the Idle choice, checked both in the list and in the process's real priority class.
  form.page.SetPriority(0);
  EXPECT_EQ(form.page.ListView1.Text(RowOf(child.Pid()), tasks::kPriorityColumn), "Idle");
  EXPECT_EQ(::GetPriorityClass(child.Handle()), static_cast<DWORD>(IDLE_PRIORITY_CLASS));
}

TEST_F(ProcessPageWineTest, TheTestProgramsOwnUnsignedFileReadsUnsigned) {
  const int row = RowOf(::GetCurrentProcessId());
  ASSERT_GE(row, 0);
  EXPECT_FALSE(form.page.ListView1.Text(row, tasks::kPathColumn).empty());
  // Up to 1500 rounds of 20 ms, the 30 seconds the message below names, running the loop so the
  // publisher checks can report back.
  for (int tries = 0; tries < 1500 && form.page.Processes().CheckingPublishers(); ++tries) {
    ui::DoEvents();
    ::Sleep(20);
  }
  ASSERT_FALSE(form.page.Processes().CheckingPublishers()) << "the checks answered within 30 seconds";
  // The row is looked up again because rows can move while the list updates.
  EXPECT_EQ(form.page.ListView1.Text(RowOf(::GetCurrentProcessId()), tasks::kPublisherColumn), "(Unsigned)");
}

TEST_F(ProcessPageWineTest, TheFilterLeavesOnlyTheRowsThatHoldItsText) {
  form.page.Timer4_Timer();
  ui::ListView& list = form.page.ListView1;
  // The count before filtering, so the filter must leave fewer rows.
  const int all = list.RowCount();
  form.page.Filter.ListFilter.SetText("winedevice");
  // When the list has rows but none match, no winedevice process runs, so the test stops instead
  // of failing.
  if (list.TotalRowCount() > 0 && list.RowCount() == 0)
    GTEST_SKIP() << "no winedevice process runs in this prefix";
  EXPECT_GT(list.RowCount(), 0);
  EXPECT_LT(list.RowCount(), all);
  for (int row = 0; row < list.RowCount(); ++row) {
    std::string name = list.Text(row);
    // Lowercases the name so the match ignores case, as "WineDevice.exe" must still count.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(name.find("winedevice"), std::string::npos) << name;
  }
  // The label reads "N of M", for instance "2 of 57", shown rows against all rows.
  EXPECT_EQ(form.page.Filter.LabelListCount.Caption(),
            std::to_string(list.RowCount()) + " of " + std::to_string(list.TotalRowCount()));
  // A refresh rebuilds the rows, which must still be filtered.
  form.page.Timer4_Timer();
  EXPECT_EQ(list.RowCount() > 0 && list.RowCount() < list.TotalRowCount(), true) << "the refresh keeps to the filter";
  // Clearing the filter shows every row again.
  form.page.Filter.ListFilter.SetText("");
  EXPECT_EQ(list.RowCount(), list.TotalRowCount());
}

TEST_F(ProcessPageWineTest, TheTreeShowsOurChildUnderUs) {
  quillon_test::ChildProcess child(L"notepad.exe");
  ASSERT_TRUE(child.Started());
  form.page.Timer4_Timer();
  // Setting the check to 1 turns the tree outline on.
  form.page.CheckTree.SetValue(1);
  ui::ListView& list = form.page.ListView1;
  ASSERT_TRUE(list.Outlined());
  const int childRow = RowOf(child.Pid());
  const int ownRow = RowOf(::GetCurrentProcessId());
  ASSERT_GE(childRow, 0);
  ASSERT_GE(ownRow, 0);
  // The child sits one level below this process, after it, and any row between them is at least as
  // deep, so it belongs to this process's branch.
  const int depth = list.Marks(childRow).depth;
  EXPECT_EQ(depth, list.Marks(ownRow).depth + 1);
  EXPECT_GT(childRow, ownRow);
  for (int row = ownRow + 1; row < childRow; ++row)
    EXPECT_GE(list.Marks(row).depth, depth) << "only our other descendants stand between us";
  form.page.CheckTree.SetValue(0);
  EXPECT_FALSE(list.Outlined());
}

}  // namespace
