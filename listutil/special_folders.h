#pragma once
// The shell's special folders the special-folders page lists, in its order:
// each by its CSIDL number with the language key of its name.
#include <span>
#include <string_view>

namespace listutil {

struct SpecialFolder {
  int csidl;
  std::string_view nameKey;
};

std::span<const SpecialFolder> SpecialFolders();

}  // namespace listutil
