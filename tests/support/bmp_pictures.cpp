#include "tests/support/bmp_pictures.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {
namespace {

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

}  // namespace

std::optional<ui::Canvas> ReadBmp24(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0 || Little(bytes, 28, 2) != 24 || Little(bytes, 30, 4) != 0)
    return std::nullopt;
  const auto width = static_cast<int>(Little(bytes, 18, 4));
  const auto rawHeight = static_cast<std::int32_t>(Little(bytes, 22, 4));
  const int height = rawHeight < 0 ? -rawHeight : rawHeight;
  const std::size_t offset = Little(bytes, 10, 4);
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (width <= 0 || height <= 0 || bytes.size() < offset + stride * static_cast<std::size_t>(height)) return std::nullopt;
  ui::Canvas canvas(width, height);
  for (int row = 0; row < height; ++row) {
    // Bottom-up unless the height is negative.
    const int y = rawHeight < 0 ? row : height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = offset + stride * static_cast<std::size_t>(row) + static_cast<std::size_t>(x) * 3;
      const auto channel = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
      canvas.SetPixel(x, y, ui::Rgb(channel(2), channel(1), channel(0)));
    }
  }
  return canvas;
}

}  // namespace test_support
