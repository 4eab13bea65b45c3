#pragma once
// A file's first small icon, drawn in memory onto the lists' background.
#include "platform/file_icons.h"

namespace platform::win32 {

class Win32FileIcons final : public FileIcons {
 public:
  std::optional<std::vector<std::uint32_t>> SmallIcon(const std::string& path, std::uint32_t background) override;
};

}  // namespace platform::win32
