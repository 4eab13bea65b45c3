// The live process list on a scripted process table.
#include "tasks/process_list.h"

#include <gtest/gtest.h>

#include "tests/tasks/process_fixture.h"

namespace tasks {
namespace {

using ProcessListTest = ProcessListFixture;

// The memory, time and file figures set below determine every expected cell. The row count of 3
// takes in process 4 beside the two processes added here, because the idle process 0 is left out.
TEST_F(ProcessListTest, BuildListsEveryProcessButTheIdleOne) {
  machine.processes.Add(600, "services.exe", 500, "C:\\windows\\system32\\services.exe");
  auto& svchost = machine.processes.Add(700, "svchost.exe", 600, "\\SystemRoot\\System32\\svchost.exe");
  // Memory figures are bytes, shown in KB with halves rounding to even. 1,536 bytes is 1.5 KB and
  // shows as a working set of 2. 3 MiB plus 512 bytes is 3,072.5 KB and shows as a peak of 3,072.
  // 2 GiB is 2,097,152 KB of pagefile, 10 bytes rounds to 0, and 1234 is the page-fault count.
  svchost.memory = {1234, 3 * 1024 * 1024 + 512, 1536, 2 * 1024 * 1024 * 1024ull, 10};
  // Kernel and user time add up: 61 s plus 3,600 s is 3,661 s, shown as 01:01:01.
  svchost.times.kernel = 61 * kSecond;
  svchost.times.user = 3600 * kSecond;
  svchost.priorityClass = platform::priority::High;
  machine.files.files["C:\\windows\\System32\\svchost.exe"] = {"Microsoft", "Host Process", "", "", "", "", 0};

  list.BuildProcessList();
  list.GetProcessIcon();

  EXPECT_EQ(Row(0), -1) << "the idle pseudo-process is never listed";
  ASSERT_EQ(form.ListView1.RowCount(), 3);
  const struct {
    int column;
    const char* text;
  } cells[] = {{kNameColumn, "svchost.exe"},  {kCpuColumn, "0"},          {kCpuTimeColumn, "01:01:01"},
               {kWorkingSetColumn, "2"},       {kPeakWorkingSetColumn, "3,072"}, {kPagefileColumn, "2,097,152"},
               {kPeakPagefileColumn, "0"},     {kPriorityColumn, "High"},  {kUserColumn, "tester"},
               {kThreadsColumn, "4"},          {kPageFaultsColumn, "1234"}, {kTypeColumn, "Service"},
               {kIdColumn, "700"},             {kPathColumn, "C:\\windows\\System32\\svchost.exe"},
               {kParentColumn, "600"}};
  // Cells are looked up by process ID, so this check does not depend on the order of the rows.
  for (const auto& cell : cells) EXPECT_EQ(Cell(700, cell.column), cell.text) << "column " << cell.column;
  const int row = Row(700);
  // Some cell tags hold data other than the cell's text. The Threads tag carries the file's
  // company and the Type tag its description. The CPU-time tag carries the generation mark, which
  // is "$" after a first build, matching what NextGenerationMark gives from an empty mark. The
  // working-set tag carries the unformatted KB figure.
  EXPECT_EQ(form.ListView1.CellTag(row, kThreadsColumn), "Microsoft");
  EXPECT_EQ(form.ListView1.CellTag(row, kTypeColumn), "Host Process");
  EXPECT_EQ(form.ListView1.CellTag(row, kCpuTimeColumn), "$");
  EXPECT_EQ(form.ListView1.CellTag(row, kWorkingSetColumn), "2");
  // The build and icon pass together request the debug privilege exactly once.
  EXPECT_EQ(machine.processes.debugPrivilegeRequests, 1);
}

// The System process reads "[System]" even though its token cannot be read. The owner table also
// answers "[System]" for process 0, which has no row.
TEST_F(ProcessListTest, SystemProcessesBelongToSystem) {
  machine.processes.Find(4)->ownerSid = "S-1-5-18";
  machine.processes.Find(4)->readable = false;
  list.BuildProcessList();
  list.GetProcessIcon();
  EXPECT_EQ(Cell(4, kUserColumn), "[System]");
  EXPECT_EQ(list.Owners().GetProcessOwner(0), "[System]");
  EXPECT_EQ(list.Owners().GetProcessOwner(4), "[System]");
}

// Owner names are cached by account. Three processes share the default account and one runs as
// S-1-5-18, so two lookups are enough. The process with an unreadable token adds none.
TEST_F(ProcessListTest, OwnersAreLookedUpOncePerAccount) {
  for (platform::ProcessId id : {100u, 104u, 108u}) machine.processes.Add(id, "a.exe");
  machine.processes.Add(112, "b.exe").ownerSid = "S-1-5-18";
  machine.processes.Add(116, "c.exe").readable = false;
  list.BuildProcessList();
  list.GetProcessIcon();
  EXPECT_EQ(Cell(104, kUserColumn), "tester");
  EXPECT_EQ(Cell(112, kUserColumn), "SYSTEM");
  EXPECT_EQ(Cell(116, kUserColumn), "") << "an unreadable token leaves the user empty";
  EXPECT_EQ(machine.processes.accountLookups, 2);
}

// Each refresh flips the generation mark and writes it into the CPU-time tag of the rows it keeps,
// both surviving and new. The ended process's row goes, and its key, "@" followed by the ID,
// reaches OnRowRemoved.
TEST_F(ProcessListTest, RefreshDropsEndedAndAddsStartedProcesses) {
  machine.processes.Add(100, "a.exe");
  machine.processes.Add(200, "b.exe");
  list.BuildProcessList();
  std::vector<std::string> removedKeys;
  // The handler is attached after the build, so only removals made by refreshes are recorded.
  list.OnRowRemoved = [&](const std::string& key) { removedKeys.push_back(key); };

  machine.processes.End(100);
  machine.processes.Add(300, "c.exe");
  const RefreshOutcome outcome = RefreshAfter(1);

  EXPECT_EQ(list.GenerationMark(), "%");
  EXPECT_EQ(Row(100), -1);
  EXPECT_NE(Row(200), -1);
  ASSERT_NE(Row(300), -1);
  EXPECT_EQ(form.ListView1.CellTag(Row(300), kCpuTimeColumn), "%");
  EXPECT_EQ(form.ListView1.CellTag(Row(200), kCpuTimeColumn), "%");
  EXPECT_EQ(outcome.added, 1);
  EXPECT_EQ(outcome.removed, 1);
  EXPECT_EQ(removedKeys, std::vector<std::string>{"@100"});

  // The second refresh flips the mark back to "$" and removes nothing.
  RefreshAfter(1);
  EXPECT_EQ(list.GenerationMark(), "$");
  EXPECT_EQ(form.ListView1.RowCount(), 3) << "System, b.exe and c.exe stay";
}

// A failed snapshot clears every row instead of keeping the last list that was read.
TEST_F(ProcessListTest, FailedSnapshotEmptiesTheList) {
  machine.processes.Add(100, "a.exe");
  list.BuildProcessList();
  machine.processes.snapshotFails = true;
  RefreshAfter(1);
  EXPECT_EQ(form.ListView1.RowCount(), 0);
}

// A process is told apart by its ID together with its creation time. A later start under the same
// ID and name replaces the row and all its figures, and an ID now carrying another name gets that
// name.
TEST_F(ProcessListTest, ReusedIdIsANewProcess) {
  auto& old = machine.processes.Add(100, "a.exe", 0, "C:\\a.exe");
  old.times.user = 3600 * kSecond;
  list.BuildProcessList();
  std::vector<std::string> removedKeys;
  list.OnRowRemoved = [&](const std::string& key) { removedKeys.push_back(key); };

  // Same ID, same name, started later: another process.
  machine.processes.End(100);
  auto& stranger = machine.processes.Add(100, "a.exe", 0, "C:\\other\\a.exe");
  // A creation time after the current time marks this as a different process from the one the row
  // was built for.
  stranger.times.creation = machine.processes.now + 5;
  // 8 << 20 bytes is 8 MiB, which shows as 8,192 KB.
  stranger.memory.workingSet = 8 << 20;
  RefreshAfter(1);

  ASSERT_NE(Row(100), -1);
  EXPECT_EQ(Cell(100, kCpuTimeColumn), "00:00:00") << "not the old process's hour";
  EXPECT_EQ(Cell(100, kPathColumn), "C:\\other\\a.exe");
  EXPECT_EQ(Cell(100, kWorkingSetColumn), "8,192");
  // The row now holds the newcomer's creation time, and the old row was removed under the same key
  // "@100".
  EXPECT_EQ(list.CreationTime("@100"), stranger.times.creation);
  EXPECT_EQ(removedKeys, std::vector<std::string>{"@100"});

  // And an ID that now names another program.
  machine.processes.End(100);
  machine.processes.Add(100, "b.exe");
  RefreshAfter(1);
  EXPECT_EQ(Cell(100, kNameColumn), "b.exe");
}

// CPU figures are kept per process ID, not per name, so two rows of worker.exe each show their own
// share.
TEST_F(ProcessListTest, ProcessesOfOneNameShowTheirOwnCpu) {
  machine.processes.Add(100, "worker.exe");
  machine.processes.Add(200, "worker.exe");
  list.BuildProcessList();
  // Four processors: one busy processor is a quarter of the machine.
  RefreshAfter(2, {{100, 1.0}, {200, 0.2}});
  EXPECT_EQ(Cell(100, kCpuColumn), "25");
  EXPECT_EQ(Cell(200, kCpuColumn), "5");
  // Process 200 does no work in this interval and drops to 0. 0.02 of one processor out of four is
  // 0.5%, which would round to 0.
  RefreshAfter(2, {{100, 0.02}});
  EXPECT_EQ(Cell(100, kCpuColumn), "1") << "a trace of work shows 1, not 0";
  EXPECT_EQ(Cell(200, kCpuColumn), "0");
}

// A refresh takes a single snapshot and reads the CPU and memory of listed processes from it. Only
// the newcomer, 200, is queried directly.
TEST_F(ProcessListTest, RefreshAsksTheSystemOnceAndNoListedProcessAtAll) {
  for (platform::ProcessId id = 100; id < 150; ++id) machine.processes.Add(id, "p.exe", 4, "C:\\p.exe");
  list.BuildProcessList();
  list.GetProcessIcon();
  // Counters are reset after the build and icon pass so that only the refresh's own calls are
  // counted.
  machine.processes.snapshots = 0;
  machine.processes.processQueries.clear();

  machine.processes.Add(200, "new.exe", 4, "C:\\new.exe");
  machine.processes.Find(120)->memory.workingSet = 1 << 20;
  RefreshAfter(1, {{110, 1.0}});

  EXPECT_EQ(machine.processes.snapshots, 1);
  EXPECT_EQ(Cell(110, kCpuColumn), "25");
  EXPECT_EQ(Cell(120, kWorkingSetColumn), "1,024");
  // Every queried ID must be 200, and any listed process appearing here fails the test with its
  // query count.
  for (const auto& [id, queries] : machine.processes.processQueries)
    EXPECT_EQ(id, 200u) << queries << " questions to listed process " << id;
  EXPECT_GT(machine.processes.processQueries[200], 0) << "a new process is read once";
}

// The system's snapshot counts every process, also those this program may
// not open: their rows show their own times and memory, not blanks.
TEST_F(ProcessListTest, AProcessThatCannotBeOpenedShowsItsOwnFigures) {
  auto& locked = machine.processes.Add(100, "locked.exe", 4);
  locked.readable = false;
  locked.times.kernel = 8 * kSecond;
  locked.memory.workingSet = 2 << 20;
  machine.processes.Add(200, "open.exe", 4);
  list.BuildProcessList();
  // Times and memory come from the snapshot: 8 s of kernel time is 00:00:08 and 2 MiB is 2,048 KB.
  EXPECT_EQ(Cell(100, kCpuTimeColumn), "00:00:08");
  EXPECT_EQ(Cell(100, kWorkingSetColumn), "2,048");
  EXPECT_EQ(Cell(100, kPriorityColumn), "") << "the class still needs the process opened";

  // Over two seconds, 0.4 of a processor out of four is 10% and a full processor is 25%.
  RefreshAfter(2, {{100, 0.4}, {200, 1.0}});
  EXPECT_EQ(Cell(100, kCpuColumn), "10");
  EXPECT_EQ(Cell(200, kCpuColumn), "25");
  EXPECT_EQ(Cell(200, kCpuTimeColumn), "00:00:02") << "the time used while listed is counted";
}

// Only cells whose text changes are written, and only their rows are repainted. The first refresh
// settles the CPU column, so the second changes nothing.
TEST_F(ProcessListTest, CellsAreRewrittenOnlyWhenTheyChange) {
  for (platform::ProcessId id = 100; id < 120; ++id) machine.processes.Add(id, "p.exe", 0, "C:\\p.exe");
  list.BuildProcessList();
  RefreshAfter(1);  // CPU figures settle
  backend.ClearRepaintedRows();

  RefreshOutcome outcome = RefreshAfter(1);
  EXPECT_EQ(outcome.cellsChanged, 0);
  EXPECT_TRUE(backend.RepaintedRows(form.ListView1).empty());

  machine.processes.Find(105)->memory.workingSet += 4096;
  machine.processes.Find(110)->memory.peakPagefileUsage += 1;  // under half a KB: the figure stays
  // Two cells change. Process 105's working set grows by 4 KB, and process 112 goes from 0 to 12:
  // half a processor out of four is 12.5%, which rounds to even. Each changed row is repainted as
  // a range of its own.
  outcome = RefreshAfter(1, {{112, 0.5}});
  EXPECT_EQ(outcome.cellsChanged, 2);
  const std::vector<ui::headless::RowRange> expected = {{Row(105), Row(105)}, {Row(112), Row(112)}};
  EXPECT_EQ(backend.RepaintedRows(form.ListView1), expected);
  // The tag holds the raw KB figure, the default 4,096 KB plus 4 KB.
  EXPECT_EQ(form.ListView1.CellTag(Row(105), kWorkingSetColumn), "4100");
}

// Under a descending CPU sort, each figure must still land on its own process's row. Process 100
// uses 4.0 of four processors, so it shows 100% with 1,024 KB, and process 200 keeps the default
// 4,096 KB.
TEST_F(ProcessListTest, SortedListKeepsEachFigureOnItsRow) {
  machine.processes.Add(100, "a.exe");
  machine.processes.Add(200, "b.exe");
  list.BuildProcessList();
  form.ListView1.SortBy(kCpuColumn, ui::SortOrder::Descending);
  machine.processes.Find(100)->memory.workingSet = 1 << 20;
  RefreshAfter(1, {{100, 4.0}});
  EXPECT_EQ(Cell(100, kCpuColumn), "100");
  EXPECT_EQ(Cell(100, kWorkingSetColumn), "1,024");
  EXPECT_EQ(Cell(200, kWorkingSetColumn), "4,096");
}

// Image paths are read again only where one can still turn up. audiodg.exe is not read again, a
// row that already has a path is not read again, and a path that appears later is read once. An
// application row without a path is dropped for one refresh.
TEST_F(ProcessListTest, PathsAreSoughtOnlyWhereTheyCanCome) {
  machine.processes.Add(900, "explorer.exe", 1, "C:\\windows\\explorer.exe");
  machine.processes.Add(100, "audiodg.exe", 4);
  machine.processes.Add(200, "late.exe", 4);
  machine.processes.Add(300, "app.exe", 900);
  list.BuildProcessList();
  ASSERT_EQ(Cell(300, kTypeColumn), "Application");
  // Read counts are cleared after the build so that only reads made by the refreshes are counted.
  machine.processes.imagePathReads.clear();

  machine.processes.Find(200)->imagePath = "C:\\late.exe";
  RefreshAfter(1);
  EXPECT_EQ(machine.processes.imagePathReads[100], 0) << "audiodg.exe is never asked again";
  EXPECT_EQ(Cell(200, kPathColumn), "C:\\late.exe");
  EXPECT_EQ(Row(300), -1) << "an application without a path is dropped";
  EXPECT_EQ(machine.processes.imagePathReads[900], 0) << "a row with a path is not asked again";

  RefreshAfter(1);
  EXPECT_NE(Row(300), -1) << "and comes back at the next refresh";
  EXPECT_EQ(machine.processes.imagePathReads[200], 1) << "a path once found is not asked again";
}

// The details line joins window title, company, description and parent name with carriage returns,
// and the title is trimmed of surrounding spaces. A process without a window falls back to its own
// name. Its parent is blank when the parent ID, here 1, is not listed.
TEST_F(ProcessListTest, DetailsLineNamesTitleCompanyDescriptionAndParent) {
  machine.processes.Add(900, "explorer.exe", 1, "C:\\windows\\explorer.exe");
  machine.processes.Add(300, "notepad.exe", 900, "C:\\windows\\notepad.exe");
  machine.processes.windows = {{11, 300, false, false, true, "  Untitled - Notepad ", "Notepad", 0xCF0000}};
  machine.files.files["C:\\windows\\notepad.exe"] = {"Wine", "Text editor", "", "", "", "", 0};
  list.BuildProcessList();
  EXPECT_EQ(list.DetailsLine("@300"),
            "Title: Untitled - Notepad\rCompany: Wine\rDescription : Text editor\rParent Process: explorer.exe");
  // A row with a visible main window carries "-1" in its user-column tag. The window-following
  // test below shows "0" once the window is gone.
  EXPECT_EQ(form.ListView1.CellTag(Row(300), kUserColumn), "-1");
  EXPECT_EQ(list.DetailsLine("@900"), "Title: explorer.exe\rCompany: \rDescription : \rParent Process: ");
}

// The window decides the type: notepad.exe is an Application although start.exe started it, while
// helper.exe, which has the same parent but no window, stays Other.
TEST_F(ProcessListTest, AProgramWithAVisibleMainWindowIsAnApplicationWhateverStartedIt) {
  machine.processes.Add(50, "start.exe", 4);
  machine.processes.Add(300, "notepad.exe", 50, "C:\\windows\\notepad.exe");
  machine.processes.Add(400, "helper.exe", 50, "C:\\helper.exe");
  machine.processes.windows = {{11, 300, false, false, true, "Untitled - Notepad", "Notepad", 0xCF0000}};
  list.BuildProcessList();
  EXPECT_EQ(form.ListView1.CellTag(Row(300), kUserColumn), "-1");
  EXPECT_EQ(Cell(300, kTypeColumn), "Application");
  EXPECT_EQ(Cell(400, kTypeColumn), "Other");
}

// A program's window may come after the process's first refresh, and go
// before it ends: the type and the title follow it on each refresh.
TEST_F(ProcessListTest, TypeAndTitleFollowTheProcessesWindow) {
  machine.processes.Add(50, "start.exe", 4);
  machine.processes.Add(300, "slow.exe", 50, "C:\\slow.exe");
  list.BuildProcessList();
  ASSERT_EQ(Cell(300, kTypeColumn), "Other");
  // The window title is kept in the priority-column tag and the window flag in the user-column
  // tag. Without a window the title falls back to the process name.
  const auto title = [this] { return form.ListView1.CellTag(Row(300), kPriorityColumn); };
  const auto shown = [this] { return form.ListView1.CellTag(Row(300), kUserColumn); };
  ASSERT_EQ(title(), "slow.exe");

  machine.processes.windows = {{11, 300, false, false, true, "Slow Editor", "Slow", 0xCF0000}};
  // applicationsChanged is true when a row joins or leaves the set of applications, and false when
  // only a title changes.
  RefreshOutcome outcome = RefreshAfter(1);
  EXPECT_EQ(Cell(300, kTypeColumn), "Application");
  EXPECT_EQ(title(), "Slow Editor");
  EXPECT_EQ(shown(), "-1");
  EXPECT_TRUE(outcome.applicationsChanged) << "the applications view takes it in";

  machine.processes.windows[0].title = "Slow Editor - notes.txt";
  outcome = RefreshAfter(1);
  EXPECT_EQ(title(), "Slow Editor - notes.txt");
  EXPECT_FALSE(outcome.applicationsChanged);

  machine.processes.windows.clear();
  outcome = RefreshAfter(1);
  EXPECT_EQ(Cell(300, kTypeColumn), "Other");
  EXPECT_EQ(title(), "slow.exe");
  EXPECT_EQ(shown(), "0");
  EXPECT_TRUE(outcome.applicationsChanged) << "the applications view lets it go";
}

TEST_F(ProcessListTest, IconsAreSharedByFileName) {
  machine.processes.Add(100, "a.exe", 0, "C:\\x\\tool.exe");
  machine.processes.Add(200, "b.exe", 0, "C:\\y\\TOOL.EXE");
  machine.processes.Add(300, "c.exe", 0, "C:\\z\\plain.exe");
  machine.icons.colors["C:\\x\\tool.exe"] = 0x00FF0000;
  list.BuildProcessList();
  list.GetProcessIcon();
  list.GetProcessIcon();
  const int toolImage = form.ListView1.SmallIcon(Row(100));
  EXPECT_GT(toolImage, 5) << "past the five built-in images";
  EXPECT_EQ(form.ListView1.SmallIcon(Row(200)), toolImage);
  // The image is drawn from the file's color, which is checked at pixel (3, 3).
  EXPECT_EQ(icons.Images().Picture(toolImage).GetPixel(3, 3), ui::Canvas::FromPixel(0x00FF0000));
  EXPECT_EQ(form.ListView1.SmallIcon(Row(300)), default_image::Program) << "no icon: the default";
  EXPECT_EQ(form.ListView1.SmallIcon(Row(4)), default_image::Program) << "no path: the default";
  EXPECT_EQ(machine.icons.extracted, (std::vector<std::string>{"C:\\x\\tool.exe", "C:\\z\\plain.exe"}));
}

}  // namespace
}  // namespace tasks

namespace tasks {
namespace {

TEST_F(ProcessListFixture, TransferColumnsAreOffUntilShownAndTellRatesFromTheSameSnapshot) {
  constexpr std::uint64_t kMiB = 1 << 20;
  // 1 MiB read, nothing written and no other transfer: the total column shows 1,024 KB.
  machine.processes.Add(300, "copier.exe").entry.io = platform::ProcessIo{kMiB, 0, 0};
  list.BuildProcessList();
  for (const int column : {kIoReadColumn, kIoWriteColumn, kIoTotalColumn})
    EXPECT_FALSE(form.ListView1.ColumnShown(column)) << column;
  EXPECT_EQ(Cell(300, kIoTotalColumn), "1,024");

  // Hidden, the columns are not rewritten; the counts are still followed.
  machine.processes.Find(300)->entry.io = platform::ProcessIo{2 * kMiB, 0, 0};
  // The read count moves to 2 MiB. The hidden total cell keeps 1,024, but 2 MiB becomes the base
  // for the next rate.
  RefreshAfter(1);
  EXPECT_EQ(Cell(300, kIoTotalColumn), "1,024");

  // Showing the read column is enough for the write and total cells to be rewritten as well.
  form.ListView1.SetColumnShown(kIoReadColumn, true);
  machine.processes.Find(300)->entry.io = platform::ProcessIo{3 * kMiB, 4 * kMiB, 0};
  const int snapshots = machine.processes.snapshots;
  // Over 2 s, reads went from 2 to 3 MiB, which is 512 KB/s, and writes went from 0 to 4 MiB,
  // which is 2,048 KB/s. The total column is the running sum of 7 MiB, 7,168 KB, not a rate.
  RefreshAfter(2);
  EXPECT_EQ(Cell(300, kIoReadColumn), "512");
  EXPECT_EQ(Cell(300, kIoWriteColumn), "2,048");
  EXPECT_EQ(Cell(300, kIoTotalColumn), "7,168");
  EXPECT_EQ(machine.processes.snapshots, snapshots + 1) << "from the refresh's one snapshot";

  // With the counts unchanged, both rates drop to 0 while the total stays at 7,168.
  RefreshAfter(1);
  EXPECT_EQ(Cell(300, kIoReadColumn), "0") << "nothing moved since";
  EXPECT_EQ(Cell(300, kIoWriteColumn), "0");
  EXPECT_EQ(Cell(300, kIoTotalColumn), "7,168");
}

}  // namespace
}  // namespace tasks
