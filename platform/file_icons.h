#pragma once
// The small icon a file shows in Explorer, for the lists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FileIcons {
 public:
  static constexpr int kSize = 16;
  virtual ~FileIcons() = default;
  // The file's first small icon drawn over `background` (0x00RRGGBB): kSize
  // rows of kSize pixels from the top, each 0x00RRGGBB. Empty when the file
  // has no icon or cannot be read.
  virtual std::optional<std::vector<std::uint32_t>> SmallIcon(const std::string& path,
                                                              std::uint32_t background) = 0;
};

}  // namespace platform
