#pragma once
// Memory the program takes for itself and gives back. The memory optimizer
// commits large blocks, writes every byte so that the system has to back
// them with physical pages, holds them all, then releases them.
#include <cstddef>
#include <optional>

namespace platform {

struct MemoryBlock {
  void* address = nullptr;
  std::size_t bytes = 0;
};

class Memory {
 public:
  virtual ~Memory() = default;
  // Committed read-write memory of `bytes`; empty when the system refuses.
  virtual std::optional<MemoryBlock> Commit(std::size_t bytes) = 0;
  // Writes `value` into every byte of `block`.
  virtual void Fill(const MemoryBlock& block, unsigned char value) = 0;
  // Gives a committed block back; the block is gone afterwards.
  virtual void Release(const MemoryBlock& block) = 0;
};

}  // namespace platform
