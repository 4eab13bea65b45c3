#pragma once
// Each fuzz target's entry point under its own name, for the native tests.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

struct FuzzEntry {
  std::string_view target;
  int (*testOneInput)(const std::uint8_t* data, std::size_t size);
};

std::span<const FuzzEntry> FuzzEntries();

}  // namespace fuzz
