#pragma once
// The memory optimization run: take the requested amount in 50 MB blocks,
// write every byte, hold it all, then release it all. Everything the run
// shows or asks (progress window, sound, tray tooltip, message box, the
// sampling timer) goes through a RunHost, so the run itself is portable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/memory.h"

namespace optimizer {

constexpr std::int64_t kBlockMB = 50;
constexpr std::size_t kBytesPerMB = 1'048'576;
constexpr std::size_t kBlockBytes = kBlockMB * kBytesPerMB;

// Who asked for a run. Only a user is told that there was nothing to do: a
// rule asks again at every tick and must not fill the screen with boxes.
enum class RunOrigin { User, Rule };

enum class RunOutcome {
  Refused,     // a run was already in progress
  NothingToDo, // free memory already reached the amount
  Completed,
  Failed,      // a step failed beyond skipping (memory for the run's own books, say)
};

struct RunPlan {
  std::int64_t blockCount = 0;
  std::int64_t remainderMB = 0;  // 0 to 49
};
RunPlan PlanRun(std::int64_t amountMB);

// What a run needs from the program around it.
class RunHost {
 public:
  virtual ~RunHost() = default;
  // The last sample's free physical memory.
  virtual std::int64_t FreeMemoryKB() = 0;
  // The sampling timer: off for the length of the run.
  virtual void SetSampling(bool on) = 0;
  // The progress option and the sound option, read at the start of the run.
  virtual bool ProgressWanted() = 0;
  virtual bool SoundWanted() = 0;
  // The progress window, prepared for `blockCount` steps and shown.
  virtual void ShowProgress(std::int64_t blockCount) = 0;
  virtual void SetProgress(std::int64_t block) = 0;
  virtual void HideProgress() = 0;
  // Plays the chosen sound to its end; nothing when the file is missing.
  virtual void PlaySound() = 0;
  virtual void DoEvents() = 0;
  virtual void ShowNothingToDo(std::int64_t amountMB) = 0;
  // The main tray icon's tooltip shows how many runs there were.
  virtual void ShowRunCount(std::int32_t runs) = 0;
};

class MemoryOptimizer {
 public:
  MemoryOptimizer(platform::Memory& memory, RunHost& host) : memory_(memory), host_(host) {}

  // Frees `amountMB` unless free memory already reaches it. A call that
  // arrives while a run lets messages through returns at once. Never throws:
  // whatever fails, the memory taken is given back and the run ends Failed.
  RunOutcome DefragMemoryNow(std::int64_t amountMB, RunOrigin origin);

  bool Running() const { return running_; }
  // Runs that took memory since the program started.
  std::int32_t RunCount() const { return runCount_; }

 private:
  void TakeAndRelease(const RunPlan& plan);

  platform::Memory& memory_;
  RunHost& host_;
  bool running_ = false;
  std::int32_t runCount_ = 0;
};

// The language texts with their first "%" filled in: the tooltip with the run
// count, the nothing-to-do message with the amount and " MB".
std::string RunCountText(std::string_view text, std::int32_t runs);
std::string NothingToDoText(std::string_view text, std::int64_t amountMB);

}  // namespace optimizer
