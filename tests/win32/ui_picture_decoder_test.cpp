// Pictures through the real decoders: bitmaps of the usual shapes come out
// pixel for pixel, a bitmap whose headers claim a huge size is refused before
// anything is decoded, a broken file is refused, and other formats still go
// through the imaging component.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/win32/picture_decoder.h"

namespace {

namespace fs = std::filesystem;

// A little-endian field of the file.
template <typename T>
void Put(std::vector<unsigned char>& bytes, T value) {
  const auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

// A bitmap file of 24 or 32 bits a pixel from rows given top first; rows are
// stored bottom first unless `topDown`.
std::vector<unsigned char> BitmapFile(int width, const std::vector<std::vector<std::uint32_t>>& rows, int bits,
                                      bool topDown) {
  const int height = static_cast<int>(rows.size());
  const int stride = (width * bits / 8 + 3) & ~3;
  std::vector<unsigned char> bytes;
  bytes.push_back('B');
  bytes.push_back('M');
  Put<std::uint32_t>(bytes, 54 + stride * height);
  Put<std::uint32_t>(bytes, 0);
  Put<std::uint32_t>(bytes, 54);
  Put<std::uint32_t>(bytes, 40);
  Put<std::int32_t>(bytes, width);
  Put<std::int32_t>(bytes, topDown ? -height : height);
  Put<std::uint16_t>(bytes, 1);
  Put<std::uint16_t>(bytes, static_cast<std::uint16_t>(bits));
  for (int i = 0; i < 6; ++i) Put<std::uint32_t>(bytes, 0);
  for (int r = 0; r < height; ++r) {
    const auto& row = rows[topDown ? r : height - 1 - r];
    const std::size_t start = bytes.size();
    for (std::uint32_t rgb : row) {
      bytes.push_back(static_cast<unsigned char>(rgb));
      bytes.push_back(static_cast<unsigned char>(rgb >> 8));
      bytes.push_back(static_cast<unsigned char>(rgb >> 16));
      if (bits == 32) bytes.push_back(0xAB);  // whatever the top byte holds, it is not colour
    }
    bytes.resize(start + stride, 0);
  }
  return bytes;
}

class PictureDecoder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / L"quillon picture \u03B1";
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string Write(const wchar_t* name, const std::vector<unsigned char>& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return Utf8(path);
  }
  static std::string Utf8(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
  }

  fs::path folder_;
};

const std::vector<std::vector<std::uint32_t>> kRows = {
    {0xFF0000, 0x00FF00, 0x0000FF},
    {0x123456, 0xFFFFFF, 0x000000},
};

TEST_F(PictureDecoder, BitmapsComeOutPixelForPixelWhateverTheirRowOrderAndDepth) {
  struct Case {
    const wchar_t* name;
    int bits;
    bool topDown;
  };
  for (const Case& c : {Case{L"24 bottom up.bmp", 24, false}, Case{L"24 top down.bmp", 24, true},
                        Case{L"32 bottom up.bmp", 32, false}, Case{L"32 top down.bmp", 32, true}}) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.name)));
    const std::optional<ui::Canvas> picture =
        ui::win32::DecodePicture(Write(c.name, BitmapFile(3, kRows, c.bits, c.topDown)), 100);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->Width(), 3);
    ASSERT_EQ(picture->Height(), 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(picture->Pixels()[y * 3 + x], kRows[y][x]) << x << "," << y;
  }
}

TEST_F(PictureDecoder, ABitmapOverTheLimitOrBrokenIsRefused) {
  // Headers that claim 60000 pixels a side over a body of a few bytes: refused
  // from the headers, never decoded.
  std::vector<unsigned char> huge = BitmapFile(3, kRows, 24, false);
  const std::int32_t side = 60000;
  std::memcpy(huge.data() + 18, &side, sizeof side);
  std::memcpy(huge.data() + 22, &side, sizeof side);
  EXPECT_FALSE(ui::win32::DecodePicture(Write(L"huge.bmp", huge), 4096).has_value());
  // Within the headers' limit but over the caller's.
  EXPECT_FALSE(ui::win32::DecodePicture(Write(L"wide.bmp", BitmapFile(3, kRows, 24, false)), 2).has_value());
  // A bitmap cut short after its headers, and one of no size.
  std::vector<unsigned char> cut = BitmapFile(3, kRows, 24, false);
  cut.resize(30);
  EXPECT_FALSE(ui::win32::DecodePicture(Write(L"cut.bmp", cut), 100).has_value());
  std::vector<unsigned char> empty = BitmapFile(3, kRows, 24, false);
  std::memset(empty.data() + 18, 0, 8);
  EXPECT_FALSE(ui::win32::DecodePicture(Write(L"empty.bmp", empty), 100).has_value());
  EXPECT_FALSE(ui::win32::DecodePicture(Write(L"text.bmp", {'B', 'M', 'x'}), 100).has_value());
  EXPECT_FALSE(ui::win32::DecodePicture(Utf8(folder_ / "missing.bmp"), 100).has_value());
}

TEST_F(PictureDecoder, OtherFormatsStillGoThroughTheImagingComponent) {
  // A 2 x 1 GIF: a red and a blue pixel.
  const std::vector<unsigned char> gif = {
      'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,  // screen, a 2-colour table
      0xFF, 0, 0, 0, 0, 0xFF,                                 // red, blue
      ',', 0, 0, 0, 0, 2, 0, 1, 0, 0,                         // the image
      2, 2, 0x44, 0x0A, 0, ';'};                               // its LZW data: clear, 0, 1, end
  const std::optional<ui::Canvas> picture = ui::win32::DecodePicture(Write(L"two.gif", gif), 100);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->Width(), 2);
  EXPECT_EQ(picture->Pixels()[0], 0xFF0000u);
  EXPECT_EQ(picture->Pixels()[1], 0x0000FFu);
}

}  // namespace
