// The skin folder format: colour numbers, the keys with their defaults and
// the built-in colours, the writer the editor uses, the names a skin may
// have, and where the background picture's copies go.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "i18n/paths.h"
#include "skins/colour_number.h"
#include "skins/skin_file.h"
#include "skins/skin_folders.h"
#include "skins/tiling.h"

namespace {

using skins::SkinColour;

struct NumberCase {
  std::string text;
  std::optional<std::int32_t> expected;
};

class ColourNumbers : public testing::TestWithParam<NumberCase> {};

// ParseColourNumber accepts decimal with surrounding spaces and a sign, across the full int32
// range. It also accepts "&H" hex of up to eight digits in either case, taken as two's complement,
// so "&HFFFFFFFF" is -1. It refuses overflow, a ninth hex digit, empty text, a bare sign or "&H",
// trailing letters, "0x" and inner spaces.
TEST_P(ColourNumbers, ReadDecimalAndAmpersandHex) {
  EXPECT_EQ(skins::ParseColourNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColourNumbers,
    testing::Values(NumberCase{"16711680", 16711680}, NumberCase{"  255 ", 255}, NumberCase{"+7", 7},
                    NumberCase{"-2147483633", -2147483633}, NumberCase{"2147483647", 2147483647},
                    NumberCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    NumberCase{"2147483648", std::nullopt}, NumberCase{"99999999999", std::nullopt},
                    NumberCase{"&HFF", 255}, NumberCase{"&hff00", 65280}, NumberCase{"&HFFFFFFFF", -1},
                    NumberCase{"&H80000012", static_cast<std::int32_t>(0x80000012u)},
                    NumberCase{"&H123456789", std::nullopt}, NumberCase{"&H", std::nullopt},
                    NumberCase{"&HZZ", std::nullopt}, NumberCase{"", std::nullopt}, NumberCase{"-", std::nullopt},
                    NumberCase{"12abc", std::nullopt}, NumberCase{"blue", std::nullopt},
                    NumberCase{"0x10", std::nullopt}, NumberCase{"1 2", std::nullopt}));

TEST(SkinFile, MissingKeysTakeTheirDefaultsAndTheAuthorADash) {
  // Empty text means every key is missing, so each slot must hold its table's missing value; some
  // are not zero, such as Grid at 51712.
  const skins::SkinColours skin = skins::ReadSkinColours("");
  for (const skins::SkinColourInfo& info : skins::kSkinColours) EXPECT_EQ(skin[info.colour], info.missing) << info.key;
  EXPECT_EQ(skin[SkinColour::Grid], 51712u);
  EXPECT_EQ(skin[SkinColour::Upload], 255u);
  EXPECT_EQ(skin[SkinColour::Download], 65535u);
  EXPECT_EQ(skin[SkinColour::Label], 0u);
  EXPECT_EQ(skin.author, "-");
}

TEST(SkinFile, NoneGivesTheBuiltInColours) {
  // The built-in colours include system colours (ui::kButtonText, ui::kButtonFace). The author is
  // empty here, unlike the "-" a file without Author gives.
  const skins::SkinColours none = skins::NoneColours();
  EXPECT_EQ(none[SkinColour::Label], ui::kButtonText);
  EXPECT_EQ(none[SkinColour::Frame], ui::kButtonFace);
  EXPECT_EQ(none[SkinColour::Window], ui::kButtonFace);
  EXPECT_EQ(none[SkinColour::BarBack], 16777215u);
  EXPECT_EQ(none[SkinColour::BarFore], 255u);
  EXPECT_EQ(none[SkinColour::Text], ui::kButtonText);
  EXPECT_EQ(none[SkinColour::Combo], ui::kButtonText);
  EXPECT_EQ(none[SkinColour::GraphBack], 0u);
  EXPECT_EQ(none[SkinColour::GraphFore], 48896u);
  EXPECT_EQ(none[SkinColour::ButtonsFore], 0u);
  EXPECT_EQ(none[SkinColour::ButtonsBack], 16777215u);
  EXPECT_EQ(none[SkinColour::Grid], 32768u);
  EXPECT_EQ(none[SkinColour::Upload], 12648447u);
  EXPECT_EQ(none[SkinColour::Download], 255u);
  EXPECT_EQ(none.author, "");
}

TEST(SkinFile, KeysIgnoreCaseAndTextsThatAreNotNumbersReadZero) {
  // Section and key names match regardless of case. "red" and an empty value both read 0, and
  // IsNumeric tells such a 0 apart from a written number; "&HFF" counts as numeric.
  const skins::SkinColours skin = skins::ReadSkinColours(
      "[colors]\r\nPICTURE_b=255\r\nText=&HFF\r\nlabel=red\r\nxromaupload=\r\nAuthor=Ann\r\n");
  EXPECT_EQ(skin[SkinColour::GraphBack], 255u);
  EXPECT_EQ(skin[SkinColour::Text], 255u);
  EXPECT_EQ(skin[SkinColour::Label], 0u);
  EXPECT_FALSE(skin.IsNumeric(SkinColour::Label));
  EXPECT_EQ(skin[SkinColour::Upload], 0u);
  EXPECT_FALSE(skin.IsNumeric(SkinColour::Upload));
  EXPECT_TRUE(skin.IsNumeric(SkinColour::Text));
  EXPECT_EQ(skin.author, "Ann");
}

TEST(SkinFile, WritingKeepsOtherKeysAndReplacesInPlace) {
  // The existing text has sections before and after Colors, an upper-case LABEL and an unknown
  // Extra key.
  const std::string existing = "[Other]\r\nx=1\r\n\r\n[Colors]\r\nLABEL=5\r\nExtra=keep\r\n\r\n[Tail]\r\ny=2\r\n";
  std::array<ui::Color, skins::kSkinColourCount> colours{};
  colours.fill(7);
  // LABEL=5 is replaced on its own line as "Label=7", and Extra stays where it was. Author ends
  // the section just before its blank line, and the other sections are kept word for word.
  const std::string text = skins::SkinFileText(existing, colours, "Me");
  EXPECT_NE(text.find("[Other]\r\nx=1\r\n"), std::string::npos);
  EXPECT_NE(text.find("Label=7\r\nExtra=keep\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Author=Me\r\n\r\n[Tail]\r\ny=2\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("LABEL=5"), std::string::npos);
}

TEST(SkinFile, EveryColourTheEditorWritesReadsBack) {
  std::array<ui::Color, skins::kSkinColourCount> colours{};
  // Slot i holds 0x010203 * (i + 1), so every slot differs from the others.
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<ui::Color>(0x010203 * (i + 1));
  colours[static_cast<std::size_t>(SkinColour::Text)] = ui::kButtonFace;  // a system colour, written negative
  const std::string text = skins::SkinFileText("", colours, "Round Trip");
  EXPECT_NE(text.find("Text=-2147483633"), std::string::npos);
  const skins::SkinColours skin = skins::ReadSkinColours(text);
  EXPECT_EQ(skin.colours, colours);
  EXPECT_EQ(skin.author, "Round Trip");
}

struct NameCase {
  std::string name;
  bool allowed;
};

class SkinNames : public testing::TestWithParam<NameCase> {};

TEST_P(SkinNames, AreOneFolderInsideSkins) {
  const NameCase& c = GetParam();
  // SkinNameProblem returns a message only for refused names, and CheckedSkinFolder returns a
  // folder only for allowed ones; the two must agree.
  EXPECT_EQ(!skins::SkinNameProblem(c.name).has_value(), c.allowed) << c.name;
  EXPECT_EQ(skins::CheckedSkinFolder("/app", c.name).has_value(), c.allowed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkinNames,
    testing::Values(NameCase{"Blue", true}, NameCase{"Deep Sea 2", true}, NameCase{"a..b", true},
                    NameCase{"Ωmega", true}, NameCase{"", false}, NameCase{".", false}, NameCase{"..", false},
                    NameCase{"..\\..\\Windows", false}, NameCase{"../x", false}, NameCase{"a/b", false},
                    NameCase{"C:", false}, NameCase{"C:\\x", false}, NameCase{"CON", false},
                    NameCase{"nul", false}, NameCase{"Com1", false}, NameCase{"lpt9.txt", false},
                    NameCase{"Dark.", false}, NameCase{"Dark ", false}, NameCase{" Dark", false},
                    NameCase{"a*b", false}, NameCase{"tab\there", false}, NameCase{"CONSOLE", true}));

TEST(SkinNames, TheCheckedFolderLiesInTheSkinsFolder) {
  // The folder must be built exactly as two i18n::JoinPath calls build it, separators included.
  EXPECT_EQ(skins::CheckedSkinFolder("/app", "Blue"), i18n::JoinPath(i18n::JoinPath("/app", "Skins"), "Blue"));
}

TEST(SkinList, HoldsFoldersOnly) {
  const std::filesystem::path app = std::filesystem::temp_directory_path() / "quillon_skin_list_test";
  std::filesystem::remove_all(app);
  std::filesystem::create_directories(app / "Skins" / "Ocean");
  std::filesystem::create_directories(app / "Skins" / "Ember");
  std::ofstream(app / "Skins" / "notes.txt") << "not a skin";
  // A plain file in Skins is left out. ListSkins gives no set order, so the names are sorted
  // before comparing.
  std::vector<std::string> names = skins::ListSkins(app.string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ember", "Ocean"}));
  // A missing app folder yields an empty list.
  EXPECT_TRUE(skins::ListSkins((app / "missing").string()).empty());
  std::filesystem::remove_all(app);
}

struct TileCase {
  std::string name;
  // All sizes are in twips.
  int pictureWidth, pictureHeight, pageWidth, pageHeight;
  std::vector<skins::TilePlace> expected;
};

class Tiling : public testing::TestWithParam<TileCase> {};

TEST_P(Tiling, StepsByThePictureLessTheOverlap) {
  const TileCase& c = GetParam();
  // Copies step by the picture's size less 80 twips. A 1500-twip picture on a 3000-twip page lands
  // at 0, 1420 and 2840, and the next step, 4260, is past the edge. A page of 1500 still takes a
  // copy at 1420. A side of 80 or less would step by nothing, and the table expects one copy.
  EXPECT_EQ(skins::TilePlaces(c.pictureWidth, c.pictureHeight, c.pageWidth, c.pageHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Tiling,
    testing::Values(
        // 100 x 100 pixels at 15 twips: steps of 1420 twips.
        TileCase{"Smaller", 1500, 1500, 3000, 1500, {{0, 0}, {1420, 0}, {2840, 0}, {0, 1420}, {1420, 1420}, {2840, 1420}}},
        TileCase{"EqualTakesASecondCopyForTheOverlap", 1500, 1500, 1500, 1500,
                 {{0, 0}, {1420, 0}, {0, 1420}, {1420, 1420}}},
        TileCase{"Larger", 9000, 9000, 1500, 1500, {{0, 0}}},
        TileCase{"NoWiderThanTheOverlapIsLaidOnce", 80, 1500, 3000, 3000, {{0, 0}}},
        TileCase{"NoHigherThanTheOverlapIsLaidOnce", 1500, 15, 3000, 3000, {{0, 0}}}),
    [](const testing::TestParamInfo<TileCase>& info) { return info.param.name; });

}  // namespace
