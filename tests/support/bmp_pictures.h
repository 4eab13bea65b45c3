#pragma once
// The shipped skins' pictures for the headless picture loader, which knows
// only the pictures a test hands it: uncompressed 24-bit BMP files, read here.
#include <filesystem>
#include <optional>

#include "ui/canvas.h"

namespace test_support {

std::optional<ui::Canvas> ReadBmp24(const std::filesystem::path& path);

}  // namespace test_support
