#pragma once
// Blocks committed with VirtualAlloc and released with VirtualFree.
#include "platform/memory.h"

namespace platform::win32 {

class Win32Memory final : public Memory {
 public:
  std::optional<MemoryBlock> Commit(std::size_t bytes) override;
  void Fill(const MemoryBlock& block, unsigned char value) override;
  void Release(const MemoryBlock& block) override;
};

}  // namespace platform::win32
