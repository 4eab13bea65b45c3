#pragma once
// File paths in the programs are UTF-8 text; the file system gets them in
// its own form. Paths are joined with the system's separator ("\" on Windows).
#include <filesystem>
#include <string>
#include <string_view>

namespace i18n {

std::filesystem::path PathFromUtf8(std::string_view path);
std::string Utf8FromPath(const std::filesystem::path& path);
// folder + separator + name.
inline std::string JoinPath(std::string_view folder, std::string_view name) {
  return std::string(folder) + static_cast<char>(std::filesystem::path::preferred_separator) + std::string(name);
}

}  // namespace i18n
