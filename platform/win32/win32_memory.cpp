#include "platform/win32/win32_memory.h"

#include <windows.h>

#include <cstring>

namespace platform::win32 {

std::optional<MemoryBlock> Win32Memory::Commit(std::size_t bytes) {
  // Reserved and committed at once: the pages count against the commit
  // limit now and get physical memory when they are first written.
  void* address = ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (address == nullptr) return std::nullopt;
  return MemoryBlock{address, bytes};
}

void Win32Memory::Fill(const MemoryBlock& block, unsigned char value) {
  if (block.address != nullptr) std::memset(block.address, value, block.bytes);
}

void Win32Memory::Release(const MemoryBlock& block) {
  if (block.address != nullptr) ::VirtualFree(block.address, 0, MEM_RELEASE);
}

}  // namespace platform::win32
