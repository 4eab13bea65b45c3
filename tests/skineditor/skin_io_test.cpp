// The skin folders the editor writes, read back by the main program's reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "i18n/paths.h"
#include "skineditor/skin_io.h"
#include "skins/skin_file.h"

namespace {

namespace fs = std::filesystem;

// Conversion passed to reader and writer alike: the text stays exactly as its bytes are.
std::string Identity(std::string_view bytes) { return std::string(bytes); }

class SkinIo : public ::testing::Test {
 protected:
  SkinIo() {
    fs::remove_all(app);
    fs::create_directories(app / "Skins");
  }
  ~SkinIo() override { fs::remove_all(app); }
  // Saves the fixture's colours under the given name with author "Ann". nullopt means success and
  // a value is a problem message. An empty picture means the skin has none.
  std::optional<std::string> Save(const std::string& name, const std::string& picture = "") {
    return skineditor::SaveSkinFolder(app.string(), name, colours, "Ann", picture, Identity);
  }
  fs::path app = fs::temp_directory_path() / "quillon_skin_io_test";
  // Value-initialised, so every slot starts at 0.
  skineditor::SlotColours colours{};
};

TEST_F(SkinIo, EveryColourSavedIsTheOneTheMainProgramReads) {
  // Slot i gets 0x0A0B0C + 0x111111 * i (slot 1 is 0x1B1D1F), so a value written under the wrong
  // key would not read back equal.
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<ui::Color>(0x0A0B0C + 0x111111 * i);
  ASSERT_EQ(Save("Blue"), std::nullopt);
  const skins::SkinColours read = skins::ReadSkinFolder((app / "Skins" / "Blue").string(), Identity);
  EXPECT_EQ(read.colours, colours);
  EXPECT_EQ(read.author, "Ann");
}

TEST_F(SkinIo, OpeningReadsEverySavedColourAndBadNumbersAsZero) {
  fs::create_directories(app / "Skins" / "Odd");
  // Label holds a word, Frame "&HFF", Text 255, and Grid and Author are missing altogether.
  std::ofstream(app / "Skins" / "Odd" / "Colors.ini") << "[Colors]\nLabel=blue\nText=255\nFrame=&HFF\n";
  const skineditor::OpenedSkin skin = skineditor::OpenSkinFolder((app / "Skins" / "Odd").string(), Identity);
  EXPECT_EQ(skin.name, "Odd");
  // The word "blue" opens as 0, and "&HFF" as 255.
  EXPECT_EQ(skin.colours[static_cast<std::size_t>(skins::SkinColour::Label)], 0u);
  EXPECT_EQ(skin.colours[static_cast<std::size_t>(skins::SkinColour::Frame)], 255u);
  EXPECT_EQ(skin.colours[static_cast<std::size_t>(skins::SkinColour::Text)], 255u) << "the text-box colour is read";
  EXPECT_EQ(skin.colours[static_cast<std::size_t>(skins::SkinColour::Grid)], 0u);  // missing reads "0" here
  // A missing Author opens as "-", and a folder without main.bmp gives no picture.
  EXPECT_EQ(skin.author, "-");
  EXPECT_EQ(skin.picture, "");
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opened and saved unchanged, under its own name or a new one, a skin keeps
// every value as it was written, system colours and "&H" numbers included,
// and the keys the editor does not know.
TEST_F(SkinIo, ASkinOpenedAndSavedUnchangedKeepsItsBytes) {
  // The text has "\n" line ends, a system colour, an "&H" value, an unknown key (Shadow) and a
  // whole other section. All of it must survive both saves.
  const std::string original =
      "[Colors]\nLabel=-2147483630\nFrame=&HFF\nwindow=12110032\nlabel19=16777215\nshape1=5805624\n"
      "Text=3156524\ncombo=-2147483633\npicture_b=16580607\npicture_f=13133854\nButtons_f=2632752\n"
      "Buttons_b=13557478\nXromaPlegmatos=15129814\nXromaDownload=13797406\nXromaUpload=2642650\n"
      "Author=Ann\nShadow=42\n[Other]\nkept=yes\n";
  fs::create_directories(app / "Skins" / "Ember");
  std::ofstream(app / "Skins" / "Ember" / "Colors.ini", std::ios::binary) << original;
  const skineditor::OpenedSkin skin = skineditor::OpenSkinFolder((app / "Skins" / "Ember").string(), Identity);
  // Ember is written over itself and Copy is a new folder, both from the same opened values and
  // author.
  for (const char* name : {"Ember", "Copy"})
    ASSERT_EQ(skineditor::SaveSkinFolder(app.string(), name, skin.colours, skin.author, "", Identity), std::nullopt);
  EXPECT_EQ(Bytes(app / "Skins" / "Ember" / "Colors.ini"), original);
  // A new folder gets every key with the same value.
  const skins::SkinColours copy = skins::ReadSkinFolder((app / "Skins" / "Copy").string(), Identity);
  EXPECT_EQ(copy.colours, skin.colours);
  EXPECT_EQ(copy.author, "Ann");
}

TEST_F(SkinIo, AFileThatCannotBeReplacedStaysWhole) {
  fs::create_directories(app / "Skins" / "Blue");
  const std::string old = "[Colors]\nLabel=1\nAuthor=Old\n";
  std::ofstream(app / "Skins" / "Blue" / "Colors.ini", std::ios::binary) << old;
  // The new file cannot be made beside it: a folder stands in its way.
  fs::create_directories(app / "Skins" / "Blue" / "Colors.ini.new");
  // A folder named Colors.ini.new sits where the writer's new file would go. The save must report
  // a problem, and the old file must keep its bytes.
  EXPECT_TRUE(Save("Blue").has_value());
  EXPECT_EQ(Bytes(app / "Skins" / "Blue" / "Colors.ini"), old);
}

TEST_F(SkinIo, ThePictureIsCopiedThenDeletedWhenRemoved) {
  std::ofstream(app / "sky.jpg", std::ios::binary) << "JPEG bytes";
  // The picture is copied byte for byte as main.bmp, whatever its own type; these JPEG bytes come
  // back unchanged.
  ASSERT_EQ(Save("Blue", (app / "sky.jpg").string()), std::nullopt);
  const fs::path copy = app / "Skins" / "Blue" / "main.bmp";
  std::ifstream in(copy, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "JPEG bytes");
  in.close();
  // Its own picture is not copied onto itself.
  ASSERT_EQ(Save("Blue", copy.string()), std::nullopt);
  EXPECT_TRUE(fs::exists(copy));
  // Saving with no picture removes the skin's main.bmp.
  ASSERT_EQ(Save("Blue"), std::nullopt);
  EXPECT_FALSE(fs::exists(copy));
}

TEST_F(SkinIo, ANameOutsideTheSkinsFolderWritesNothing) {
  // Each name is refused with a message: parent steps, a path with a drive, a device name, a
  // trailing dot. Nothing may appear in the app folder, beside it, or in Skins.
  for (const char* name : {"..", "../../evil", "C:\\Windows", "CON", "Dark."}) {
    EXPECT_TRUE(Save(name).has_value()) << name;
  }
  EXPECT_FALSE(fs::exists(app / "Colors.ini"));
  EXPECT_FALSE(fs::exists(app.parent_path() / "evil"));
  EXPECT_TRUE(fs::is_empty(app / "Skins"));
}

}  // namespace
