// The skin folders the editor writes, read back by the main program's reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "i18n/paths.h"
#include "skineditor/skin_io.h"
#include "skins/skin_file.h"

namespace {

namespace fs = std::filesystem;

std::string Identity(std::string_view bytes) { return std::string(bytes); }

class SkinIo : public ::testing::Test {
 protected:
  SkinIo() {
    fs::remove_all(app);
    fs::create_directories(app / "Skins");
  }
  ~SkinIo() override { fs::remove_all(app); }
  std::optional<std::string> Save(const std::string& name, const std::string& picture = "") {
    return skineditor::SaveSkinFolder(app.string(), name, colours, "Ann", picture, Identity);
  }
  fs::path app = fs::temp_directory_path() / "quillon_skin_io_test";
  skineditor::SlotColours colours{};
};

TEST_F(SkinIo, EveryColourSavedIsTheOneTheMainProgramReads) {
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<ui::Color>(0x0A0B0C + 0x111111 * i);
  ASSERT_EQ(Save("Blue"), std::nullopt);
  const skins::SkinColours read = skins::ReadSkinFolder((app / "Skins" / "Blue").string(), Identity);
  EXPECT_EQ(read.colours, colours);
  EXPECT_EQ(read.author, "Ann");
}

TEST_F(SkinIo, OpeningKeepsTheTextBoxColourAndReadsBadNumbersAsZero) {
  fs::create_directories(app / "Skins" / "Odd");
  std::ofstream(app / "Skins" / "Odd" / "Colors.ini") << "[Colors]\nLabel=blue\nText=255\nFrame=&HFF\n";
  skineditor::SlotColours current{};
  current[static_cast<std::size_t>(skins::SkinColour::Text)] = 77;
  const skineditor::OpenedSkin skin =
      skineditor::OpenSkinFolder((app / "Skins" / "Odd").string(), current, Identity);
  EXPECT_EQ(skin.name, "Odd");
  EXPECT_EQ(skin.colours[static_cast<std::size_t>(skins::SkinColour::Label)], 0u);
  EXPECT_EQ(skin.colours[static_cast<std::size_t>(skins::SkinColour::Frame)], 255u);
  EXPECT_EQ(skin.colours[static_cast<std::size_t>(skins::SkinColour::Text)], 77u);
  EXPECT_EQ(skin.colours[static_cast<std::size_t>(skins::SkinColour::Grid)], 0u);  // missing reads "0" here
  EXPECT_EQ(skin.author, "-");
  EXPECT_EQ(skin.picture, "");
}

TEST_F(SkinIo, ThePictureIsCopiedThenDeletedWhenRemoved) {
  std::ofstream(app / "sky.jpg", std::ios::binary) << "JPEG bytes";
  ASSERT_EQ(Save("Blue", (app / "sky.jpg").string()), std::nullopt);
  const fs::path copy = app / "Skins" / "Blue" / "main.bmp";
  std::ifstream in(copy, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "JPEG bytes");
  in.close();
  // Its own picture is not copied onto itself.
  ASSERT_EQ(Save("Blue", copy.string()), std::nullopt);
  EXPECT_TRUE(fs::exists(copy));
  ASSERT_EQ(Save("Blue"), std::nullopt);
  EXPECT_FALSE(fs::exists(copy));
}

TEST_F(SkinIo, ANameOutsideTheSkinsFolderWritesNothing) {
  for (const char* name : {"..", "../../evil", "C:\\Windows", "CON", "Dark."}) {
    EXPECT_TRUE(Save(name).has_value()) << name;
  }
  EXPECT_FALSE(fs::exists(app / "Colors.ini"));
  EXPECT_FALSE(fs::exists(app.parent_path() / "evil"));
  EXPECT_TRUE(fs::is_empty(app / "Skins"));
}

}  // namespace
