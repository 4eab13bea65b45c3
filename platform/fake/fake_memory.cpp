/*
 * Counts memory without holding any. Commit hands out made-up addresses and records each block's
 * size by address, and Fill and Release check blocks against that record, logging every call.
 */
#include "platform/fake/fake_memory.h"

#include <algorithm>

namespace platform::fake {

std::optional<MemoryBlock> FakeMemory::Commit(std::size_t bytes) {
  if (onCommit) onCommit();
  // The min keeps the subtraction from wrapping when more is committed than available; with
  // available 10 and committed 12 it leaves 0, so any nonzero commit is refused.
  if (bytes > available - std::min(available, committedBytes)) {
    calls.push_back("refuse " + std::to_string(bytes));
    return std::nullopt;
  }
  calls.push_back("commit " + std::to_string(bytes));
  const std::uintptr_t address = nextAddress_;
  // Addresses are never reused, so a stale block is always recognised.
  nextAddress_ += bytes + 0x10000;
  held_[address] = bytes;
  committedBytes += bytes;
  peakBytes = std::max(peakBytes, committedBytes);
  return MemoryBlock{reinterpret_cast<void*>(address), bytes};
}

void FakeMemory::Fill(const MemoryBlock& block, unsigned char) {
  calls.push_back("fill " + std::to_string(block.bytes));
  const auto it = held_.find(reinterpret_cast<std::uintptr_t>(block.address));
  // A fill needs the exact committed size at that address; a release only needs a known address.
  if (it == held_.end() || it->second != block.bytes) {
    ++unknownBlocks;
    return;
  }
  writtenBytes += block.bytes;
}

void FakeMemory::Release(const MemoryBlock& block) {
  calls.push_back("release " + std::to_string(block.bytes));
  const auto it = held_.find(reinterpret_cast<std::uintptr_t>(block.address));
  if (it == held_.end()) {
    ++unknownBlocks;
    return;
  }
  committedBytes -= it->second;
  held_.erase(it);
}

}  // namespace platform::fake
