// The process list's Publisher column: filled in as the checks answer, never
// holding the list, and kept off the refresh's path for files it knows.
#include <gtest/gtest.h>

#include "tests/tasks/process_fixture.h"

namespace tasks {
namespace {

using platform::TrustVerdict;

constexpr const char* kEditor = "C:\\apps\\editor.exe";
constexpr const char* kTool = "C:\\apps\\tool.exe";
constexpr const char* kShell = "C:\\windows\\explorer.exe";

// Three files have trust answers. editor.exe runs as two processes and tool.exe as one,
// explorer.exe is not running yet, and nopath.exe has no image path to check.
class ProcessPublisherTest : public ProcessListFixture {
 protected:
  ProcessPublisherTest() {
    machine.trust.files[kEditor] = {{100, 1}, {TrustVerdict::Verified, "Acme Ltd"}};
    machine.trust.files[kTool] = {{200, 1}, {TrustVerdict::Unsigned, ""}};
    machine.trust.files[kShell] = {{300, 1}, {TrustVerdict::Verified, "Microsoft Windows"}};
    machine.processes.Add(100, "editor.exe", 4, kEditor);
    machine.processes.Add(101, "editor.exe", 4, kEditor);
    machine.processes.Add(200, "tool.exe", 4, kTool);
    machine.processes.Add(300, "nopath.exe", 4);
  }
  // Lets the answers of the checks in, as the window's message loop does.
  void Settle() {
    while (list.CheckingPublishers()) ASSERT_TRUE(backend.RunPosted());
  }
};

// With the gate held, the build still returns its five rows, process 4 and the four added, with
// blank publishers. Once the gate opens, checks run one at a time, one per file, so process 101
// shares the answer for 100. No check is made for the shell, which no process runs.
TEST_F(ProcessPublisherTest, TheColumnFillsInAsTheChecksAnswerOneFileAtATime) {
  machine.trust.gate.Hold();
  list.BuildProcessList();
  ASSERT_EQ(form.ListView1.RowCount(), 5) << "the list is there while the first file is still being read";
  EXPECT_EQ(Cell(100, kPublisherColumn), "");
  machine.trust.gate.Open();
  Settle();
  EXPECT_EQ(Cell(100, kPublisherColumn), "Acme Ltd");
  EXPECT_EQ(Cell(101, kPublisherColumn), "Acme Ltd") << "one answer serves every process of the file";
  EXPECT_EQ(Cell(200, kPublisherColumn), "(Unsigned)");
  EXPECT_EQ(Cell(300, kPublisherColumn), "") << "no path, nothing to check";
  EXPECT_EQ(Cell(4, kPublisherColumn), "");
  EXPECT_EQ(machine.trust.checks, (std::vector<std::string>{kEditor, kTool}));
  EXPECT_EQ(machine.trust.mostAtOnce, 1);
}

// Answers are cached per file. A refresh starts no check for files it knows, and a new process of
// a known file gets its answer with its row. Only the newly seen shell file adds one check.
TEST_F(ProcessPublisherTest, ARefreshLooksOnlyAtFilesItHasNoAnswerFor) {
  list.BuildProcessList();
  Settle();
  const std::size_t checks = machine.trust.checks.size();

  RefreshAfter(1);
  EXPECT_FALSE(list.CheckingPublishers()) << "nothing new: no file is looked at on the refresh's account";

  machine.processes.Add(102, "editor.exe", 4, kEditor);
  RefreshAfter(1);
  EXPECT_EQ(Cell(102, kPublisherColumn), "Acme Ltd") << "a known file's answer shows with its new row";
  EXPECT_FALSE(list.CheckingPublishers());

  machine.processes.Add(900, "explorer.exe", 4, kShell);
  RefreshAfter(1);
  EXPECT_EQ(Cell(900, kPublisherColumn), "");
  Settle();
  EXPECT_EQ(Cell(900, kPublisherColumn), "Microsoft Windows");
  EXPECT_EQ(machine.trust.checks.size(), checks + 1);
}

// A path that turns up later picks up the answer already cached for that file.
TEST_F(ProcessPublisherTest, APathFoundByALaterRefreshGetsItsPublisher) {
  list.BuildProcessList();
  Settle();
  machine.processes.Find(300)->imagePath = kTool;
  RefreshAfter(1);
  EXPECT_EQ(Cell(300, kPathColumn), kTool);
  EXPECT_EQ(Cell(300, kPublisherColumn), "(Unsigned)") << "the file was known from another process";
}

// A refresh reuses the cached answer even after the file's trust entry changes, while a full build
// checks the file again. The not-trusted verdict then shows as "(Not verified)" before the signer
// on every row of that file.
TEST_F(ProcessPublisherTest, ABuildLooksAgainAtAFileThatWasReplaced) {
  list.BuildProcessList();
  Settle();
  machine.trust.files[kEditor] = {{150, 2}, {TrustVerdict::NotTrusted, "Acme Ltd"}};
  machine.processes.Add(103, "editor.exe", 4, kEditor);
  RefreshAfter(1);
  EXPECT_EQ(Cell(103, kPublisherColumn), "Acme Ltd") << "a refresh trusts what it knows";

  list.BuildProcessList();
  Settle();
  EXPECT_EQ(Cell(103, kPublisherColumn), "(Not verified) Acme Ltd");
  EXPECT_EQ(Cell(100, kPublisherColumn), "(Not verified) Acme Ltd");
}

}  // namespace
}  // namespace tasks
