/*
 * Checks the INI reader. A table of lookups, each parsed from text held in memory, pins down case,
 * blank, quote, duplicate, line-ending, NUL and length rules. Further tests cover how raw bytes
 * are decoded: a BOM or valid UTF-8 is read as UTF-8, and anything else goes through a converter
 * passed in. The last test reads a real file from a temporary folder and falls back to a default
 * value.
 */
#include "i18n/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/utf.h"

namespace {

using i18n::IniFile;

// `name` becomes the suffix of the test name, so it must be unique and contain only identifier
// characters.
struct LookupCase {
  std::string name;
  std::string file;
  std::string section;
  std::string key;
  std::optional<std::string> expected;
};

class IniLookups : public testing::TestWithParam<LookupCase> {};

// Each case parses its own IniFile, so no case depends on another.
TEST_P(IniLookups, FollowTheProfileServiceRules) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(IniFile(c.file).Get(c.section, c.key), c.expected);
}

// 300 characters, longer than the 255-character cut.
const std::string kLong(300, 'x');
// 300 Greek letters, two bytes each in UTF-8.
const std::string kLongGreek = [] {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "\xCE\xB1";
  return text;
}();

// nullopt means not found, which is kept apart from an empty string. The NUL case passes a length
// of 19 so the embedded NUL stays in the text. The Greek case expects 510 bytes, which is 255
// characters of two bytes each.
INSTANTIATE_TEST_SUITE_P(
    Table, IniLookups,
    testing::Values(
        LookupCase{"BlanksAroundGo", "[S]\n  key  =   a value  \n", "S", "key", "a value"},
        LookupCase{"NamesIgnoreCase", "[English]\r\nOK=Fine\r\n", "ENGLISH", "ok", "Fine"},
        LookupCase{"MissingKey", "[S]\na=1\n", "S", "b", std::nullopt},
        LookupCase{"MissingSection", "[S]\na=1\n", "T", "a", std::nullopt},
        LookupCase{"EmptyValueIsNotMissing", "[S]\na=\n", "S", "a", ""},
        LookupCase{"KeyWithoutEqualsReadsEmpty", "[S]\na\n", "S", "a", ""},
        LookupCase{"FirstKeyWins", "[S]\na=1\na=2\n", "S", "a", "1"},
        LookupCase{"OnlyTheFirstSectionOfANameCounts", "[S]\na=1\n[S]\nb=2\n", "S", "b", std::nullopt},
        LookupCase{"MatchingQuotesGo", "[S]\na=\"  padded  \"\n", "S", "a", "  padded  "},
        LookupCase{"SingleQuotesGoToo", "[S]\na='x'\n", "S", "a", "x"},
        LookupCase{"UnmatchedQuoteStays", "[S]\na=\"x\n", "S", "a", "\"x"},
        LookupCase{"EqualsInTheValueStays", "[S]\na=b=c\n", "S", "a", "b=c"},
        LookupCase{"CarriageReturnsAloneEndLines", "[S]\ra=1\rb=2\r", "S", "b", "2"},
        LookupCase{"KeysBeforeAnySectionCannotBeNamed", "a=1\n[S]\n", "", "a", std::nullopt},
        LookupCase{"LastBracketClosesTheName", "[a]b]\nk=v\n", "a]b", "k", "v"},
        LookupCase{"UnclosedHeaderIsAKey", "[S]\n[T\nk=v\n", "S", "k", "v"},
        LookupCase{"ValueEndsAtItsFirstNul", std::string("[S]\na=before\0after\n", 19), "S", "a", "before"},
        LookupCase{"ValuesAreCutTo255Characters", "[S]\na=" + kLong + "\n", "S", "a", std::string(255, 'x')},
        LookupCase{"TheCutCountsCharactersNotBytes", "[S]\na=" + kLongGreek + "\n", "S", "a",
                   kLongGreek.substr(0, 510)}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// Maps each byte to the code point with the same number, then narrows the result to UTF-8.
std::string Latin1(std::string_view bytes) {
  std::wstring wide;
  for (unsigned char byte : bytes) wide += static_cast<wchar_t>(byte);
  return common::Narrow(wide);
}

// A BOM is stripped. A byte that is not valid UTF-8 sends the whole text through the converter.
TEST(IniText, Utf8IsReadAsUtf8AndAnythingElseAsTheAnsiCodePage) {
  EXPECT_EQ(i18n::DecodeText("\xEF\xBB\xBF[Ελληνικά]", Latin1), "[Ελληνικά]");
  EXPECT_EQ(i18n::DecodeText("[Ελληνικά]", Latin1), "[Ελληνικά]");
  EXPECT_EQ(i18n::DecodeText("caf\xE9", Latin1), "café");
}

// A missing key and a missing file both return the default. The folder is removed at the end.
TEST(IniText, ReadIniStringGivesTheDefaultWithoutAFile) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "ini_file_test";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "Colors.ini").string();
  std::ofstream(path, std::ios::binary) << "[Colors]\r\nLabel=255\r\n";

  EXPECT_EQ(i18n::ReadIniString("Colors", "Label", "0", path, Latin1), "255");
  EXPECT_EQ(i18n::ReadIniString("Colors", "Frame", "0", path, Latin1), "0");
  EXPECT_EQ(i18n::ReadIniString("Colors", "Label", "0", (folder / "none.ini").string(), Latin1), "0");
  std::filesystem::remove_all(folder);
}

}  // namespace
