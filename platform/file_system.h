#pragma once
// The few questions the programs ask of the file system, by UTF-8 paths,
// through the system's own calls (platform/win32 on Windows, platform/posix
// for the native build): the standard library's filesystem and file streams
// would bring its whole locale machinery, half a megabyte of code, into every
// program that names them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FolderEntry {
  std::string name;
  bool isFolder = false;
};

// What a folder holds, without "." and ".."; nothing when it cannot be read.
std::vector<FolderEntry> ListFolder(std::string_view folder);
// There is a file (not a folder) by this path.
bool IsFile(std::string_view path);
// There is a folder by this path.
bool IsFolder(std::string_view path);

// The file's bytes; none when it cannot be opened or read to its end.
std::optional<std::string> ReadWholeFile(std::string_view path);
// Replaces the file's bytes (creating it); false when any of them may not
// have reached the file.
bool WriteWholeFile(std::string_view path, std::string_view bytes);
// Writes the bytes to a new file beside `path` and puts it in the file's
// place only once it is whole: a failure half way (a full disk, a pulled
// stick) leaves the old file as it was. False when the file was not replaced.
bool ReplaceWholeFile(std::string_view path, std::string_view bytes);

}  // namespace platform
