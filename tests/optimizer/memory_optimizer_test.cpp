// The memory optimization run against counted memory and a recording host.
#include "optimizer/memory_optimizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fake/fake_memory.h"

namespace {

using optimizer::MemoryOptimizer;
using optimizer::RunOrigin;
using optimizer::RunOutcome;

// Bytes in one MB, so a 50 MB block is 52,428,800 bytes and a 20 MB rest is 20,971,520.
constexpr std::size_t kMB = 1'048'576;

// Answers the run's questions from its public fields and records each visible action in order;
// DoEvents only counts and calls onDoEvents, which lets a test re-enter the optimizer or throw in
// the middle of a run.
class RecordingHost final : public optimizer::RunHost {
 public:
  std::int64_t freeKB = 0;
  bool progress = true;
  bool sound = false;
  std::function<void()> onDoEvents;
  std::vector<std::string> log;  // what the run showed and did, without message passes
  int doEvents = 0;
  // Starts on, so a test can check that a failed run switched sampling back on after turning it
  // off.
  bool sampling = true;

  std::int64_t FreeMemoryKB() override { return freeKB; }
  void SetSampling(bool on) override {
    sampling = on;
    log.push_back(on ? "sampling on" : "sampling off");
  }
  bool ProgressWanted() override { return progress; }
  bool SoundWanted() override { return sound; }
  void ShowProgress(std::int64_t blocks) override { log.push_back("show " + std::to_string(blocks)); }
  void SetProgress(std::int64_t block) override { log.push_back("step " + std::to_string(block)); }
  void HideProgress() override { log.push_back("hide"); }
  void PlaySound() override { log.push_back("sound"); }
  void DoEvents() override {
    ++doEvents;
    if (onDoEvents) onDoEvents();
  }
  void ShowNothingToDo(std::int64_t amount) override { log.push_back("nothing to do " + std::to_string(amount)); }
  void ShowRunCount(std::int32_t runs) override { log.push_back("runs " + std::to_string(runs)); }
};

class MemoryRunTest : public ::testing::Test {
 protected:
  platform::fake::FakeMemory memory;
  RecordingHost host;
  // Members are built in declaration order, so memory and host exist before the optimizer is given
  // them.
  MemoryOptimizer optimizer{memory, host};
};

TEST(RunPlanTest, BlocksOf50MBAndTheRest) {
  struct Case {
    std::int64_t amount, blocks, remainder;
  };
  // PlanRun takes whole 50 MB blocks and leaves the rest: 120 gives 2 blocks and 20 MB, 49 gives
  // no block and all 49 as the rest, and 49,152 = 983 x 50 + 2.
  for (const Case c : {Case{49, 0, 49}, Case{50, 1, 0}, Case{100, 2, 0}, Case{120, 2, 20}, Case{49'152, 983, 2}}) {
    const optimizer::RunPlan plan = optimizer::PlanRun(c.amount);
    EXPECT_EQ(plan.blockCount, c.blocks) << c.amount;
    EXPECT_EQ(plan.remainderMB, c.remainder) << c.amount;
  }
}

TEST_F(MemoryRunTest, TakesEveryBlockWritesItHoldsAllThenReleasesRemainderFirst) {
  struct Case {
    std::int64_t amount;
    std::vector<std::string> calls;
  };
  const std::string block = std::to_string(50 * kMB);
  // Each piece is committed and filled before the next one, and releases come in reverse order, so
  // the rest piece goes first; 49 MB is a single rest piece of 49 x kMB = 51,380,224 bytes.
  const Case cases[] = {
      {49, {"commit 51380224", "fill 51380224", "release 51380224"}},
      {50, {"commit " + block, "fill " + block, "release " + block}},
      {100, {"commit " + block, "fill " + block, "commit " + block, "fill " + block, "release " + block,
             "release " + block}},
      {120, {"commit " + block, "fill " + block, "commit " + block, "fill " + block, "commit 20971520",
             "fill 20971520", "release 20971520", "release " + block, "release " + block}},
  };
  for (const Case& c : cases) {
    // The fixture is shared by all cases, so the recorded calls and the peak are cleared for each
    // one, while committedBytes has to come back to zero on its own.
    memory.calls.clear();
    memory.peakBytes = 0;
    EXPECT_EQ(optimizer.DefragMemoryNow(c.amount, RunOrigin::User), RunOutcome::Completed);
    EXPECT_EQ(memory.calls, c.calls) << c.amount;
    // A peak equal to the whole amount shows that no piece is released until all of them are held.
    EXPECT_EQ(memory.peakBytes, static_cast<std::size_t>(c.amount) * kMB) << "all of it held at once";
    EXPECT_EQ(memory.committedBytes, 0u);
  }
  EXPECT_EQ(memory.unknownBlocks, 0);
  EXPECT_EQ(optimizer.RunCount(), 4);
}

TEST_F(MemoryRunTest, ShowsProgressPerBlockAndEndsIdleWithSamplingOn) {
  host.sound = true;
  optimizer.DefragMemoryNow(120, RunOrigin::Rule);
  // Only the two whole blocks get a step, not the 20 MB rest. Sampling is off first and back on
  // last, around everything the run shows.
  EXPECT_EQ(host.log, (std::vector<std::string>{"sampling off", "show 2", "sound", "step 1", "step 2", "hide",
                                                "runs 1", "sampling on"}));
  EXPECT_FALSE(optimizer.Running());
  EXPECT_GE(host.doEvents, 7) << "messages pass after the window, the sound, each block and the release";
}

TEST_F(MemoryRunTest, WithoutTheProgressOptionNoWindowButCounterAndTooltipAsUsual) {
  host.progress = false;
  optimizer.DefragMemoryNow(60, RunOrigin::User);
  // With the option off, no window is shown, yet the step and hide calls still reach the host; 60
  // MB is one block plus a 10 MB rest, all of it written.
  EXPECT_EQ(host.log, (std::vector<std::string>{"sampling off", "step 1", "hide", "runs 1", "sampling on"}));
  EXPECT_EQ(memory.writtenBytes, 60 * kMB);
}

TEST_F(MemoryRunTest, FreeMemoryEqualToTheAmountIsEnoughAndOnlyAUserIsTold) {
  // Integer division turns 123,903 KB into 120 MB, equal to the amount, so there is nothing to do;
  // in the last step 122,879 KB gives 119 MB, below 120, and the run goes ahead.
  host.freeKB = 120 * 1024 + 1023;  // 120 MB once divided
  EXPECT_EQ(optimizer.DefragMemoryNow(120, RunOrigin::User), RunOutcome::NothingToDo);
  EXPECT_EQ(host.log, (std::vector<std::string>{"sampling off", "nothing to do 120", "sampling on"}));

  host.log.clear();
  EXPECT_EQ(optimizer.DefragMemoryNow(120, RunOrigin::Rule), RunOutcome::NothingToDo);
  // A rule's run says nothing and counts nothing, but it still turns sampling off and on.
  EXPECT_EQ(host.log, (std::vector<std::string>{"sampling off", "sampling on"}));
  EXPECT_EQ(optimizer.RunCount(), 0);
  EXPECT_TRUE(memory.calls.empty());

  host.freeKB = 119 * 1024 + 1023;
  EXPECT_EQ(optimizer.DefragMemoryNow(120, RunOrigin::Rule), RunOutcome::Completed);
}

TEST_F(MemoryRunTest, RequestsWhileARunLetsMessagesThroughAreRefusedSilently) {
  std::vector<RunOutcome> nested;
  host.onDoEvents = [&] {
    // Every message pass of the 150 MB run tries to start a nested 50 MB run; each try must return
    // Refused without touching the outer run.
    if (optimizer.Running()) nested.push_back(optimizer.DefragMemoryNow(50, RunOrigin::User));
  };
  EXPECT_EQ(optimizer.DefragMemoryNow(150, RunOrigin::User), RunOutcome::Completed);
  ASSERT_FALSE(nested.empty());
  for (RunOutcome outcome : nested) EXPECT_EQ(outcome, RunOutcome::Refused);
  EXPECT_EQ(optimizer.RunCount(), 1);
  // The refused runs committed nothing, since the peak stays at the outer run's 150 MB.
  EXPECT_EQ(memory.peakBytes, 150 * kMB);

  host.onDoEvents = nullptr;
  EXPECT_EQ(optimizer.DefragMemoryNow(50, RunOrigin::User), RunOutcome::Completed) << "idle again";
}

TEST_F(MemoryRunTest, RefusedBlocksAreSkippedAndTheRunGoesOn) {
  memory.available = 75 * kMB;  // room for one block and the 20 MB rest
  optimizer.DefragMemoryNow(120, RunOrigin::User);
  // The second block would need 100 MB of the 75 available and is refused, but the 20 MB rest
  // still fits at 70. Only the two pieces that were committed are released, the rest first.
  EXPECT_EQ(memory.calls,
            (std::vector<std::string>{"commit 52428800", "fill 52428800", "refuse 52428800", "commit 20971520",
                                      "fill 20971520", "release 20971520", "release 52428800"}));
  EXPECT_EQ(host.log.back(), "sampling on");
  EXPECT_EQ(optimizer.RunCount(), 1);
}

// name becomes the test's name, and breakRun arms the memory or the host to fail before the run
// starts.
struct FailureCase {
  const char* name;
  std::int64_t amountMB;
  std::function<void(platform::fake::FakeMemory&, RecordingHost&)> breakRun;
};

class MemoryRunFailureTest : public MemoryRunTest, public testing::WithParamInterface<FailureCase> {};

// A failure must end in Failed without an exception, with every committed byte released, no run
// marked as running and sampling back on; the hooks are then cleared to show that a later 100 MB
// run completes.
TEST_P(MemoryRunFailureTest, AFailingStepReleasesEverythingAndEndsTheRunWithoutThrowing) {
  GetParam().breakRun(memory, host);
  RunOutcome outcome = RunOutcome::Completed;
  EXPECT_NO_THROW(outcome = optimizer.DefragMemoryNow(GetParam().amountMB, RunOrigin::User));
  EXPECT_EQ(outcome, RunOutcome::Failed);
  EXPECT_EQ(memory.committedBytes, 0u);
  EXPECT_EQ(memory.unknownBlocks, 0);
  EXPECT_FALSE(optimizer.Running());
  EXPECT_TRUE(host.sampling);
  memory.onCommit = nullptr;
  host.onDoEvents = nullptr;
  EXPECT_EQ(optimizer.DefragMemoryNow(100, RunOrigin::User), RunOutcome::Completed) << "the next run works";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemoryRunFailureTest,
    testing::Values(
        FailureCase{"ThirdCommitThrows", 200,
                    [](platform::fake::FakeMemory& memory, RecordingHost&) {
                      // The counter lives in the mutable lambda, so in a 200 MB run (4 blocks) the
                      // third commit throws while two blocks are held.
                      memory.onCommit = [commits = 0]() mutable {
                        if (++commits == 3) throw std::runtime_error("the third commit fails");
                      };
                    }},
        FailureCase{"OutOfMemoryInTheMiddle", 200,
                    [](platform::fake::FakeMemory&, RecordingHost& host) {
                      // The first message pass inside the run throws bad_alloc, which has to be
                      // handled like any other failure.
                      host.onDoEvents = [] { throw std::bad_alloc(); };
                    }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(RunTextsTest, FirstPercentTakesTheFigure) {
  // Only the first % takes the figure; text without one is returned unchanged, and NothingToDoText
  // puts in the figure with " MB" after it.
  EXPECT_EQ(optimizer::RunCountText("Memory Defrag for % times", 3), "Memory Defrag for 3 times");
  EXPECT_EQ(optimizer::RunCountText("Memory Defrag for", 3), "Memory Defrag for");
  EXPECT_EQ(optimizer::NothingToDoText("No need: % free, %", 512), "No need: 512 MB free, %");
  EXPECT_EQ(optimizer::NothingToDoText("No Need to Defrag Memory", 512), "No Need to Defrag Memory");
}

}  // namespace
