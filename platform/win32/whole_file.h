#pragma once
// A small file read or replaced as a whole.
#include <optional>
#include <string>
#include <string_view>

namespace platform::win32 {

// The file's bytes; empty when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// Writes the bytes beside the file and then puts them in its place, so that a
// failure half way (a full disk, a pulled stick) leaves the old file whole.
// A read-only file is not replaced.
bool ReplaceWholeFile(const std::wstring& path, std::string_view bytes);

bool IsFile(const std::wstring& path);

}  // namespace platform::win32
