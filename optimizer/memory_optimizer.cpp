#include "optimizer/memory_optimizer.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/debug_log.h"

namespace optimizer {
namespace {

// Runs `action` when the scope ends, however it ends.
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F action_;
};

// The memory a run holds. Whatever happens during the run, everything taken
// is given back: by Release() at the planned moment, else when the holder goes.
class HeldBlocks {
 public:
  HeldBlocks(platform::Memory& memory, std::int64_t blockCount) : memory_(memory) {
    // Room for every block up front, so that holding one never fails after
    // it was committed.
    blocks_.reserve(static_cast<std::size_t>(blockCount));
  }
  ~HeldBlocks() { Release(); }
  HeldBlocks(const HeldBlocks&) = delete;
  HeldBlocks& operator=(const HeldBlocks&) = delete;

  // A block the system refuses is skipped; the run goes on without it.
  void TakeBlock(std::size_t bytes) {
    if (auto block = Take(bytes)) blocks_.push_back(*block);
  }
  void TakeRemainder(std::size_t bytes) { remainder_ = Take(bytes); }

  // The remainder first, then the blocks in the order they were taken.
  void Release() {
    if (remainder_) memory_.Release(*std::exchange(remainder_, std::nullopt));
    for (const platform::MemoryBlock& block : blocks_) memory_.Release(block);
    blocks_.clear();
  }

 private:
  std::optional<platform::MemoryBlock> Take(std::size_t bytes) {
    auto block = memory_.Commit(bytes);
    if (block) memory_.Fill(*block, 0);
    return block;
  }

  platform::Memory& memory_;
  std::vector<platform::MemoryBlock> blocks_;
  std::optional<platform::MemoryBlock> remainder_;
};

std::string ReplaceFirstPercent(std::string_view text, std::string_view replacement) {
  std::string result(text);
  if (const auto at = result.find('%'); at != std::string::npos) result.replace(at, 1, replacement);
  return result;
}

}  // namespace

RunPlan PlanRun(std::int64_t amountMB) {
  const std::int64_t blocks = amountMB / kBlockMB;
  return RunPlan{blocks, amountMB - kBlockMB * blocks};
}

RunOutcome MemoryOptimizer::DefragMemoryNow(std::int64_t amountMB, RunOrigin origin) {
  if (running_) return RunOutcome::Refused;
  running_ = true;
  host_.SetSampling(false);
  // However the run ends, it ends idle with sampling back on.
  const ScopeExit finish([this] {
    running_ = false;
    host_.SetSampling(true);
  });

  // The run is where a failure stops: out of memory while taking memory is
  // no reason to end the program, and the caller runs inside a window message.
  try {
    if (host_.FreeMemoryKB() / 1024 >= amountMB) {
      if (origin == RunOrigin::User) host_.ShowNothingToDo(amountMB);
      return RunOutcome::NothingToDo;
    }

    ++runCount_;
    TakeAndRelease(PlanRun(amountMB));
    host_.HideProgress();
    host_.DoEvents();
    running_ = false;

    host_.ShowRunCount(runCount_);
    host_.DoEvents();
    return RunOutcome::Completed;
  } catch (const std::exception& failure) {
    common::DebugLog(std::string("the memory run stopped: ") + failure.what());
  } catch (...) {
    common::DebugLog("the memory run stopped on an exception of an unknown type");
  }
  host_.HideProgress();
  return RunOutcome::Failed;
}

void MemoryOptimizer::TakeAndRelease(const RunPlan& plan) {
  if (host_.ProgressWanted()) host_.ShowProgress(plan.blockCount);
  host_.DoEvents();
  if (host_.SoundWanted()) {
    host_.PlaySound();
    host_.DoEvents();
  }

  HeldBlocks held(memory_, plan.blockCount);
  for (std::int64_t block = 1; block <= plan.blockCount; ++block) {
    held.TakeBlock(kBlockBytes);
    host_.SetProgress(block);
    host_.DoEvents();
  }
  host_.DoEvents();
  if (plan.remainderMB > 0) held.TakeRemainder(static_cast<std::size_t>(plan.remainderMB) * kBytesPerMB);

  held.Release();
  host_.DoEvents();
}

std::string RunCountText(std::string_view text, std::int32_t runs) {
  return ReplaceFirstPercent(text, std::to_string(runs));
}

std::string NothingToDoText(std::string_view text, std::int64_t amountMB) {
  return ReplaceFirstPercent(text, std::to_string(amountMB) + " MB");
}

}  // namespace optimizer
