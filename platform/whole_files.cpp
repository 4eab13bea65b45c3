// Whole-file reads and writes on any system; each system opens the file
// (platform/open_file.h). Built into the Windows and the native platform
// libraries alike.
#include "platform/file_system.h"
#include "platform/open_file.h"

namespace platform {

std::optional<std::string> ReadWholeFile(std::string_view path) {
  const UniqueFile file = OpenFile(path, false);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, count);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(std::string_view path, std::string_view bytes) {
  UniqueFile file = OpenFile(path, true);
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  // Closing flushes what the stream still holds; its failure loses bytes too.
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace platform
