// A real memory optimization run: every block is committed and written (the
// working set grows by the amount), all of it is given back at the end, and
// the progress window shows while the run lasts.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "optimizer/form2.h"
#include "optimizer/memory_optimizer.h"
#include "platform/win32/win32_memory.h"
#include "support/wine.h"
#include "ui/app.h"
#include "ui/win32/win32_backend.h"

namespace {

constexpr wchar_t kCaption[] = L"Memory run under test";
// With 60 MB the run asks for two blocks, one of 50 MB and the 10 MB rest, as the first test
// expects.
constexpr std::int64_t kAmountMB = 60;
// One MB in bytes (1024 × 1024), because the process counters are in bytes.
constexpr std::size_t kMB = 1'048'576;

// cb gives the size of the extended structure, so PrivateUsage is filled in too; the call's result
// is not checked, so a failure returns the zeroed structure.
PROCESS_MEMORY_COUNTERS_EX Counters() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
  return counters;
}

// Gives the state of the region holding the address (MEM_COMMIT, MEM_RESERVE or MEM_FREE), or 0
// when VirtualQuery fails, which matches none of them.
DWORD StateOf(const void* address) {
  MEMORY_BASIC_INFORMATION info{};
  if (::VirtualQuery(address, &info, sizeof info) == 0) return 0;
  return info.State;
}

// Looks the window up by the caption the fixture gives the form, so kCaption and that caption must
// stay equal.
bool ProgressWindowVisible() {
  const HWND window = ::FindWindowW(nullptr, kCaption);
  return window != nullptr && ::IsWindowVisible(window);
}

// The real calls, with what the system says about each block on the way.
class ObservedMemory final : public platform::Memory {
 public:
  // The address of each successful commit, in the order of the calls.
  std::vector<const void*> blocks;
  int committedAsAsked = 0;
  int freedAfterRelease = 0;

  std::optional<platform::MemoryBlock> Commit(std::size_t bytes) override {
    auto block = real_.Commit(bytes);
    if (block) {
      blocks.push_back(block->address);
      // Queried right after the commit and before any Fill, so the count shows what the system
      // reports for the block as soon as it is handed out.
      if (StateOf(block->address) == MEM_COMMIT) ++committedAsAsked;
    }
    return block;
  }
  void Fill(const platform::MemoryBlock& block, unsigned char value) override { real_.Fill(block, value); }
  void Release(const platform::MemoryBlock& block) override {
    real_.Release(block);
    // Queried after the release: only a block whose whole region was given back reads MEM_FREE; a
    // region that is only decommitted would read MEM_RESERVE and would not count.
    if (StateOf(block.address) == MEM_FREE) ++freedAfterRelease;
  }

 private:
  platform::win32::Win32Memory real_;
};

// The main window's part of a run: the progress window, and a look at the
// process whenever messages pass.
class Host final : public optimizer::RunHost {
 public:
  explicit Host(optimizer::Form2& form) : form_(form) {}

  // The highest values seen at any DoEvents call; nothing is recorded between the calls.
  std::size_t mostCommitted = 0;
  std::size_t mostWorkingSet = 0;
  bool windowSeen = false;

  // Stubs: the run gets no free-memory figure and no sound, but it is asked for progress, so the
  // progress window is shown.
  std::int64_t FreeMemoryKB() override { return 0; }
  void SetSampling(bool) override {}
  bool ProgressWanted() override { return true; }
  bool SoundWanted() override { return false; }
  void ShowProgress(std::int64_t blocks) override {
    form_.ShowRun("Quillon Manager", "Freeing memory", ui::Rgb(0, 0, 0), ui::Rgb(0, 255, 0), form_.vkBar1, blocks);
  }
  void SetProgress(std::int64_t block) override { form_.SetStep(block); }
  void HideProgress() override { form_.Hide(); }
  void PlaySound() override {}
  // The run yields here; messages are pumped first, so the progress window can be painted, and
  // then the counters and the window's visibility are sampled.
  void DoEvents() override {
    ui::DoEvents();
    const PROCESS_MEMORY_COUNTERS_EX now = Counters();
    mostCommitted = std::max(mostCommitted, static_cast<std::size_t>(now.PrivateUsage));
    mostWorkingSet = std::max(mostWorkingSet, static_cast<std::size_t>(now.WorkingSetSize));
    windowSeen = windowSeen || ProgressWindowVisible();
  }
  void ShowNothingToDo(std::int64_t) override {}
  void ShowRunCount(std::int32_t) override {}

 private:
  optimizer::Form2& form_;
};

class MemoryRunWineTest : public ::testing::Test {
 protected:
  // This caption must equal kCaption, or ProgressWindowVisible never finds the window.
  MemoryRunWineTest() { form.SetCaption("Memory run under test"); }
  // The DoEvents after Unload lets the window's closing messages be handled before the next test
  // builds its own form.
  ~MemoryRunWineTest() override {
    form.Unload();
    ui::DoEvents();
  }
  optimizer::RunOutcome Run() { return optimizer.DefragMemoryNow(kAmountMB, optimizer::RunOrigin::User); }

  // The order matters: the backend comes before the form, the host refers to the form, and the
  // optimizer refers to the memory and the host.
  ui::win32::Win32Backend backend;
  optimizer::Form2 form;
  ObservedMemory memory;
  Host host{form};
  optimizer::MemoryOptimizer optimizer{memory, host};
};

TEST_F(MemoryRunWineTest, CommitsAndWritesEveryBlockThenReleasesThemAll) {
  const PROCESS_MEMORY_COUNTERS_EX before = Counters();
  ASSERT_EQ(Run(), optimizer::RunOutcome::Completed);

  EXPECT_EQ(memory.blocks.size(), 2u) << "one 50 MB block and the 10 MB rest";
  EXPECT_EQ(memory.committedAsAsked, 2);
  EXPECT_EQ(memory.freedAfterRelease, 2);
  // Messages pass while the first block is held: its pages are all there.
  EXPECT_GE(host.mostWorkingSet, before.WorkingSetSize + 48 * kMB) << "every byte was written";
}

TEST_F(MemoryRunWineTest, ProgressWindowShowsDuringTheRunOnly) {
  ASSERT_EQ(Run(), optimizer::RunOutcome::Completed);
  EXPECT_TRUE(host.windowSeen);
  // One more pass of messages, so a hide that was only posted is handled before visibility is
  // checked.
  ui::DoEvents();
  EXPECT_FALSE(ProgressWindowVisible());
}

TEST_F(MemoryRunWineTest, ProcessCommitGrowsByTheAmountAndComesBack) {
  const PROCESS_MEMORY_COUNTERS_EX before = Counters();
  // A PrivateUsage of zero means the figure is not reported, or the query failed; the test skips
  // under Wine and fails elsewhere.
  if (before.PrivateUsage == 0) SKIP_UNDER_WINE_ELSE_FAIL("the count of a process's private commit");
  ASSERT_EQ(Run(), optimizer::RunOutcome::Completed);
  const PROCESS_MEMORY_COUNTERS_EX after = Counters();
  // The highest private commit seen while messages passed is at least 48 MB above the start, which
  // leaves slack below the 50 MB block.
  EXPECT_GE(host.mostCommitted, before.PrivateUsage + 48 * kMB);
  // PeakPagefileUsage is the process's highest commit, and the 50 MB block alone stays below 58 MB
  // above the start, so reaching that means both blocks were held at the same time.
  EXPECT_GE(after.PeakPagefileUsage, before.PrivateUsage + 58 * kMB) << "all 60 MB were held at once";
  // A 4 MB margin allows for other allocations of the process during the run.
  EXPECT_LE(after.PrivateUsage, before.PrivateUsage + 4 * kMB) << "all of it was given back";
}

}  // namespace
