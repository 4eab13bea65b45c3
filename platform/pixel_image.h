#pragma once
// A picture handed up from the system: rows of pixels from the top, each
// 0x00RRGGBB (the order of a 32-bit DIB, and of the form kit's canvas).
#include <cstdint>
#include <vector>

namespace platform {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool operator==(const PixelImage&) const = default;
};

}  // namespace platform
