#pragma once
// The inputs each fuzz target starts from, made from the project's own files
// and tables: the shipped language and skin files cut into their parts, the
// settings table's values. The fuzz runs begin with them, and the native tests
// pass every one of them through every target.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Empty for a target that has no seeds (a fault: each target must have some).
std::vector<std::string> SeedCorpus(std::string_view target, const std::filesystem::path& sourceFolder);

}  // namespace fuzz
