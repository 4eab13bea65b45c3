/*
 * Checks the INI-file settings store through an in-memory file. Values round-trip, names ignore
 * case, and missing differs from empty. A hand-edited file keeps its comments and layout, and each
 * store sees what other stores on the same file wrote. Every store comes from File, whose load,
 * save and failure callbacks read and change one shared string. Unstorable names and values are
 * refused before any save, and a read-only file keeps changes in memory until it is writable
 * again. Run values are never touched.
 */
#include "platform/ini/ini_settings_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::IniSettingsStore;

constexpr std::string_view kApp = "Tarvel";
constexpr std::string_view kSection = "Quillon Manager";

// The file as a string; `writable` false plays a read-only file or stick.
struct File {
  // Absent text plays a missing file; the load callback hands it over as it is.
  std::optional<std::string> text;
  bool writable = true;
  // saves counts only successful saves, so a test can prove a refused write reached no file;
  // failuresReported counts calls of the failure callback.
  int saves = 0;
  int failuresReported = 0;

  // The lambdas capture this, so a File must outlive every store built from it; each call gives a
  // fresh store over the same text.
  IniSettingsStore Store() {
    return IniSettingsStore([this] { return text; },
                            [this](std::string_view replacement) {
                              // A read-only file fails the save and changes neither text nor
                              // saves.
                              if (!writable) return false;
                              ++saves;
                              text = std::string(replacement);
                              return true;
                            },
                            [this] { ++failuresReported; });
  }
};

class IniValueRoundTrip : public testing::TestWithParam<std::string> {};

// Write and Read go through two separate stores, so the value must come back from the saved text,
// not from memory; on failure the whole file is printed.
TEST_P(IniValueRoundTrip, ReadsBackExactlyWhatWasWritten) {
  File file;
  ASSERT_TRUE(file.Store().Write(kApp, kSection, "Value", GetParam()));
  EXPECT_EQ(file.Store().Read(kApp, kSection, "Value"), GetParam()) << *file.text;
}

// Each value is one a plain key=value line could trim, unquote, split at '=', take for a comment
// or section header, or mangle through backslashes or non-ASCII text.
INSTANTIATE_TEST_SUITE_P(Table, IniValueRoundTrip,
                         testing::Values("", "plain", " leading blank", "trailing tab\t", "\"in quotes\"",
                                         "'single quotes'", "\"", "a=b=c", "; not a comment", "[not a section]",
                                         "C:\\Program Files\\Quillon Manager\\optimize.wav", "ελληνικά",
                                         "$pbkdf2-sha256$100000$c2FsdA$aGFzaA"));

// Both a missing file (nullopt) and an empty string must read as no key at all.
TEST(IniSettingsStore, AnEmptyOrMissingFileHasNoKeys) {
  for (std::optional<std::string> text : {std::optional<std::string>(), std::optional<std::string>("")}) {
    File file{text};
    EXPECT_EQ(file.Store().Read(kApp, kSection, "Skin"), std::nullopt);
  }
}

// "Empty" is stored as "" and reads back as "", while "Missing" and a key asked for in another
// section read as nullopt.
TEST(IniSettingsStore, NamesMatchWithoutRegardToCaseAndMissingDiffersFromEmpty) {
  File file;
  IniSettingsStore store = file.Store();
  store.Write(kApp, kSection, "Skin", "Default");
  store.Write(kApp, kSection, "Empty", "");
  EXPECT_EQ(store.Read("TARVEL", "quillon manager", "SKIN"), "Default");
  EXPECT_EQ(store.Read(kApp, kSection, "empty"), "");
  EXPECT_EQ(store.Read(kApp, kSection, "Missing"), std::nullopt);
  EXPECT_EQ(store.Read(kApp, "Vesrin_Quillon_Manager", "Skin"), std::nullopt);
}

// The input mixes a lone CR, a lone LF and CRLF line ends, and writes the value with blanks as " =
// Dark ". The read trims it to Dark. On save every line ends in CRLF, and the changed key is
// rewritten in place without blanks. The new key goes after the section's last key, before the
// blank line ahead of the next section, and the comment line stays.
TEST(IniSettingsStore, AHandEditedFileKeepsItsCommentsAndNewKeysJoinTheirSection) {
  File file{"\xEF\xBB\xBF; carried on the blue stick\r[Tarvel\\Quillon Manager]\nSkin = Dark \r\n\r\n"
            "[Tarvel\\Vesrin_Quillon_Manager]\r\nVesrin_OPEN=0\r\n"};
  IniSettingsStore store = file.Store();
  EXPECT_EQ(store.Read(kApp, kSection, "Skin"), "Dark");
  store.Write(kApp, kSection, "Language", "english");
  store.Write(kApp, kSection, "Skin", "Light");
  EXPECT_EQ(*file.text,
            "; carried on the blue stick\r\n[Tarvel\\Quillon Manager]\r\nSkin=Light\r\nLanguage=english\r\n\r\n"
            "[Tarvel\\Vesrin_Quillon_Manager]\r\nVesrin_OPEN=0\r\n");
}

// Two stores share one File, and each write starts from the text as it is now. So theirs keeps the
// key mine wrote earlier, and each reads the other's later value.
TEST(IniSettingsStore, SeesWhatAnotherProgramWroteMeanwhile) {
  File file;
  IniSettingsStore mine = file.Store();
  IniSettingsStore theirs = file.Store();
  mine.Write(kApp, "Vesrin_Quillon_Manager", "Vesrin_OPEN", "1");
  theirs.Write(kApp, "Vesrin_Quillon_Manager", "TaskBarHidden", "1");
  mine.Write(kApp, kSection, "Skin", "Dark");
  EXPECT_EQ(theirs.Read(kApp, kSection, "Skin"), "Dark");
  EXPECT_EQ(mine.Read(kApp, "Vesrin_Quillon_Manager", "TaskBarHidden"), "1");
}

TEST(IniSettingsStore, DeletesKeysAndWholeSections) {
  File file;
  IniSettingsStore store = file.Store();
  store.Write(kApp, kSection, "Skin", "Dark");
  store.Write(kApp, "Vesrin_Quillon_Manager", "PASSWORD", "x");
  store.Write(kApp, "Vesrin_Quillon_Manager", "LANGUAGE1", "y");
  EXPECT_TRUE(store.DeleteKey(kApp, kSection, "skin"));
  EXPECT_FALSE(store.DeleteKey(kApp, kSection, "skin"));
  EXPECT_TRUE(store.DeleteSection(kApp, "Vesrin_Quillon_Manager"));
  EXPECT_FALSE(store.DeleteSection(kApp, "Vesrin_Quillon_Manager"));
  // Deleting the only key leaves its section header and blank line behind; DeleteSection removes
  // header and keys, and repeating either delete returns false.
  EXPECT_EQ(*file.text, "[Tarvel\\Quillon Manager]\r\n\r\n");
}

// A newline or NUL in the value, '=' in the key, an empty key and ']' in the section name are all
// refused, and saves staying 0 shows nothing was written.
TEST(IniSettingsStore, RefusesWhatALineCannotHold) {
  File file;
  IniSettingsStore store = file.Store();
  EXPECT_FALSE(store.Write(kApp, kSection, "Key", "two\nlines"));
  EXPECT_FALSE(store.Write(kApp, kSection, "Key", std::string_view("nul\0", 4)));
  EXPECT_FALSE(store.Write(kApp, kSection, "a=b", "1"));
  EXPECT_FALSE(store.Write(kApp, kSection, "", "1"));
  EXPECT_FALSE(store.Write(kApp, "bad]section", "Key", "1"));
  EXPECT_EQ(file.saves, 0);
}

// Both writes fail, yet their values read back from memory. The failure is reported once rather
// than per write, and the file text is unchanged.
TEST(IniSettingsStore, AReadOnlyFileKeepsChangesInMemoryAndReportsOnce) {
  File file{"[Tarvel\\Quillon Manager]\r\nSkin=Dark\r\n", false};
  IniSettingsStore store = file.Store();
  EXPECT_FALSE(store.Write(kApp, kSection, "Skin", "Light"));
  EXPECT_FALSE(store.Write(kApp, kSection, "Language", "deutsch"));
  EXPECT_EQ(store.Read(kApp, kSection, "Skin"), "Light");
  EXPECT_EQ(store.Read(kApp, kSection, "Language"), "deutsch");
  EXPECT_EQ(file.failuresReported, 1);
  EXPECT_EQ(*file.text, "[Tarvel\\Quillon Manager]\r\nSkin=Dark\r\n");

  // Once the stick is writable again, the next change saves everything kept.
  file.writable = true;
  // The first save that succeeds writes the kept Skin and Language together with the new Left.
  EXPECT_TRUE(store.Write(kApp, kSection, "Left", "480"));
  EXPECT_EQ(*file.text, "[Tarvel\\Quillon Manager]\r\nSkin=Light\r\nLanguage=deutsch\r\nLeft=480\r\n");
}

// Run values are not the file's business: every run-value call fails or reads nothing, and no save
// happens.
TEST(IniSettingsStore, NeverTouchesTheMachinesRunValue) {
  File file;
  IniSettingsStore store = file.Store();
  EXPECT_FALSE(store.RegistersOnMachine());
  EXPECT_FALSE(store.WriteRunValue("Quillon Manager", "\"C:\\QuillonManager.exe\""));
  EXPECT_FALSE(store.DeleteRunValue("Quillon Manager"));
  EXPECT_EQ(store.ReadRunValue("Quillon Manager"), std::nullopt);
  EXPECT_EQ(file.saves, 0);
}

}  // namespace
