#pragma once
// Memory that is only counted: tests script how much the system grants and
// read back what was committed, written and released, and in which order.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/memory.h"

namespace platform::fake {

class FakeMemory final : public Memory {
 public:
  // Commits that would hold more than this in total are refused.
  std::size_t available = std::size_t{64} << 30;
  // Runs at every commit before it is granted or refused (to let a test act
  // in the middle of a run).
  std::function<void()> onCommit;

  // "commit N", "refuse N", "fill N", "release N" with the block's size in
  // bytes, in the order the calls came.
  std::vector<std::string> calls;
  std::size_t committedBytes = 0;  // held now
  std::size_t peakBytes = 0;       // the most held at once
  std::size_t writtenBytes = 0;
  // Releases and fills of blocks that were not held (released twice, never
  // committed).
  int unknownBlocks = 0;

  std::optional<MemoryBlock> Commit(std::size_t bytes) override;
  void Fill(const MemoryBlock& block, unsigned char value) override;
  void Release(const MemoryBlock& block) override;

 private:
  std::map<std::uintptr_t, std::size_t> held_;  // by address
  std::uintptr_t nextAddress_ = 0x10000;
};

}  // namespace platform::fake
