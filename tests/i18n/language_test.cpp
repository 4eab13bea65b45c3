/*
 * Tests the language layer: taking the section name from a file's first line, reading a fixed key
 * list with built-in defaults, filling in placeholders, and ordering translation rows by step. It
 * also covers listing and choosing language files in a temporary folder, reading a read-only file
 * or reporting a missing one, and the About box texts. Texts are read only for the keys in
 * `kKeys`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "i18n/language_files.h"
#include "i18n/language_rows.h"

namespace {

namespace fs = std::filesystem;
using i18n::LanguageTarget;
using i18n::TargetProperty;

// Returns the bytes unchanged, so the texts here are read as written.
std::string NoAnsi(std::string_view bytes) { return std::string(bytes); }

// The keys a program with these few texts reads.
const std::vector<std::string> kKeys = {"1", "2", "100", "0", "ok", "cancel", "FTab2", "TranslatedBy"};

// The first and last characters of the first line are stripped without checking for brackets, so
// "[English]x" gives "English]". A line of one character or none gives "".
TEST(LanguageSection, IsTheFirstLineWithoutItsFirstAndLastCharacter) {
  EXPECT_EQ(i18n::LanguageSection("[English]\r\n1=x"), "English");
  EXPECT_EQ(i18n::LanguageSection("[English]x\n"), "English]");
  EXPECT_EQ(i18n::LanguageSection("[Ελληνικά]"), "Ελληνικά");
  EXPECT_EQ(i18n::LanguageSection("[]"), "");
  EXPECT_EQ(i18n::LanguageSection("["), "");
  EXPECT_EQ(i18n::LanguageSection(""), "");
}

// The section is taken from the first line ("Deutsch"), but the keys sit under [German], so every
// key falls back to its built-in default; TranslatedBy falls back to a single space.
TEST(LanguageFile, AFirstLineThatIsNotTheSectionMakesEveryKeyMissing) {
  const i18n::LanguageTexts texts =
      i18n::ReadLanguageText("[Deutsch]\n[German]\n1=Leistung\ncancel=Abbrechen\n", kKeys);
  EXPECT_EQ(texts.Text("1"), "1024");
  EXPECT_EQ(texts.Text("cancel"), "Cancel");
  EXPECT_EQ(texts.Text("ok"), "OK");
  EXPECT_EQ(texts.Text("FTab2"), "Tasks");
  EXPECT_EQ(texts.Text("TranslatedBy"), " ");
  EXPECT_EQ(texts.Text("100"), "Memory Defrag for");
  EXPECT_EQ(texts.Text("0"), "No Need to Defrag Memory");
}

// The first line names a section, "English]", that does not exist, so the [English] section below
// it is never used.
TEST(LanguageFile, ReadsEveryKeyUnderTheFirstLinesSection) {
  const i18n::LanguageTexts texts = i18n::ReadLanguageText(
      "[English]x\n[English]\n1=Performance\n"
      "\n",
      kKeys);
  EXPECT_EQ(texts.Text("1"), "1024") << "section \"English]\" does not exist";

  const i18n::LanguageTexts english =
      i18n::ReadLanguageText("[English]\r\n1 = Performance\r\n100=" + std::string(300, 'y') + "\r\n", kKeys);
  EXPECT_EQ(english.Text("1"), "Performance");
  EXPECT_EQ(english.Text("100").size(), 255u);
  EXPECT_EQ(english.Text("2"), "1024");
  EXPECT_EQ(english.Text("no such key"), "") << "only the program's keys are read";
}

// A default-built LanguageTexts returns "" for every key.
TEST(LanguageTexts, AreEmptyBeforeAnyLanguageIsLoaded) {
  const i18n::LanguageTexts texts;
  EXPECT_EQ(texts.Text("1"), "");
  EXPECT_EQ(texts.Text("cancel"), "");
}

// Only the first occurrence is replaced. When the placeholder is absent, the text comes back
// unchanged.
TEST(Placeholders, ReplaceTheFirstOccurrenceOnly) {
  EXPECT_EQ(i18n::ReplacePlaceholder("Optimized % times", "%", "3"), "Optimized 3 times");
  EXPECT_EQ(i18n::ReplacePlaceholder("Optimized", "%", "3"), "Optimized");
  EXPECT_EQ(i18n::ReplacePlaceholder("Only % free", "%", "120 MB"), "Only 120 MB free");
  EXPECT_EQ(i18n::ReplacePlaceholder("% of %", "%", "3"), "3 of %");
  EXPECT_EQ(i18n::ReplacePlaceholder("Remove # now?", "#", "[Spooler]"), "Remove [Spooler] now?");
}

// Rows are sorted by step, with LoadLanguage before MainWindow, and keep the builder's order
// within a step. The form set by Form carries across Step changes. Keys lists each key once, in
// the order of the sorted rows, so k1 appears a single time.
TEST(LanguageTable, PutsTheRowsInStepOrderAndKeepsTheirOrderWithinAStep) {
  using S = i18n::LanguageStep;
  std::vector<LanguageTarget> rows;
  // The builder appends into `rows`, and the table then takes the vector by move.
  i18n::TableBuilder builder(rows);
  builder.Form("Main");
  builder.Step(S::MainWindow);
  builder.Caption("k1", "First");
  builder.Step(S::LoadLanguage);
  builder.Caption("k2", "Second");
  builder.Form("Other");
  builder.Caption("k3", "Third");
  builder.Step(S::MainWindow);
  builder.Caption("k1", "Fourth");
  const i18n::LanguageTable table(std::move(rows));

  std::vector<std::string> order;
  for (const LanguageTarget& row : table.Rows()) order.push_back(row.form + "." + std::string(row.control));
  EXPECT_THAT(order, testing::ElementsAre("Main.Second", "Other.Third", "Main.First", "Other.Fourth"));
  EXPECT_THAT(table.Keys(), testing::ElementsAre("k2", "k3", "k1"));
}

// Rows inside ForForm get the given form and step LoadLanguage, not the outer HiddenMenu.
// Afterwards the outer form and step resume. ComboItems adds one row per item, numbered from 1.
TEST(LanguageTable, RowsForAnotherFormGoOnWithTheFormAndStepBefore) {
  std::vector<LanguageTarget> rows;
  i18n::TableBuilder builder(rows);
  builder.Form("Main");
  builder.Step(i18n::LanguageStep::HiddenMenu);
  builder.ForForm("Dialog", [](i18n::TableBuilder& dialog) { dialog.Caption("ok", "OKButton"); });
  builder.Menu("230", "show_modules_menu");
  builder.ComboItems("Combo4", {"32_4", "32_5"});

  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].form, "Dialog");
  EXPECT_EQ(rows[0].step, i18n::LanguageStep::LoadLanguage);
  EXPECT_EQ(rows[1].form, "Main");
  EXPECT_EQ(rows[1].step, i18n::LanguageStep::HiddenMenu);
  EXPECT_EQ(rows[3].property, TargetProperty::ComboItem);
  EXPECT_EQ(rows[3].item, 2);
}

// Each test gets a fresh Language folder. TearDown resets the folder's permissions and uses
// error_code overloads so that cleanup never throws.
class LanguageFolder : public testing::Test {
 protected:
  void SetUp() override {
    app_ = fs::path(testing::TempDir()) / "language_test";
    fs::remove_all(app_);
    fs::create_directories(app_ / "Language");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(app_ / "Language", fs::perms::owner_all, ignored);
    fs::remove_all(app_, ignored);
  }
  void Write(const std::string& name, std::string_view text) {
    std::ofstream(app_ / "Language" / name, std::ios::binary) << text;
  }
  std::string App() const { return app_.string(); }

  fs::path app_;
};

// The extension is matched regardless of case and removed from the name, and dot-prefixed files
// are listed. A file named just "ini" and a directory named "folder.ini" are left out.
TEST_F(LanguageFolder, ListsEveryIniFileInAnyCaseAndNothingElse) {
  Write("english.ini", "[English]\n");
  Write("Deutsch.INI", "[Deutsch]\n");
  Write(".hidden.ini", "[Hidden]\n");
  Write("notes.txt", "");
  Write("ini", "");
  fs::create_directories(app_ / "Language" / "folder.ini");

  EXPECT_THAT(i18n::ListLanguages(App()), testing::UnorderedElementsAre("english", "Deutsch", ".hidden"));
}

TEST_F(LanguageFolder, AnEmptyOrMissingFolderListsNothing) {
  EXPECT_THAT(i18n::ListLanguages(App()), testing::IsEmpty());
  fs::remove_all(app_ / "Language");
  EXPECT_THAT(i18n::ListLanguages(App()), testing::IsEmpty());
}

// Returns the index of the first case-insensitive match, so "english" at 1 wins over "English" at
// 2; with no match the result is -1.
TEST_F(LanguageFolder, TheSettingChoosesAnEntryRegardlessOfCase) {
  const std::vector<std::string> names = {"Deutsch", "english", "English"};
  EXPECT_EQ(i18n::FindLanguage(names, "ENGLISH"), 1);
  EXPECT_EQ(i18n::FindLanguage(names, "deutsch"), 0);
  EXPECT_EQ(i18n::FindLanguage(names, "klingon"), -1);
  EXPECT_EQ(i18n::FindLanguage({}, "english"), -1);
}

// Read-only permission does not stop loading. A missing file gives nullopt, and the message quotes
// its path.
TEST_F(LanguageFolder, AReadOnlyFileLoadsAndAMissingOneIsReported) {
  Write("english.ini", "[English]\n1=Performance\n");
  const std::string path = i18n::LanguageFilePath(App(), "english");
  fs::permissions(path, fs::perms::owner_read);
  ASSERT_TRUE(i18n::LanguageFileExists(path));
  const auto texts = i18n::ReadLanguageFile(path, NoAnsi, kKeys);
  ASSERT_TRUE(texts.has_value());
  EXPECT_EQ(texts->Text("1"), "Performance");

  const std::string gone = i18n::LanguageFilePath(App(), "gone");
  EXPECT_FALSE(i18n::LanguageFileExists(gone));
  EXPECT_EQ(i18n::ReadLanguageFile(gone, NoAnsi, kKeys), std::nullopt);
  EXPECT_EQ(i18n::MissingLanguageMessage(gone), "File " + gone + ", does not exist.");
}

// The version is built as major.minor from the two numbers, and the caption begins with a space.
TEST(AboutBox, ShowsTheLanguageAndItsTranslator) {
  const i18n::LanguageTexts texts = i18n::ReadLanguageText("[Deutsch]\nTranslatedBy=Hans\n", kKeys);
  const i18n::AboutBoxTexts about = i18n::MakeAboutBoxTexts(10, 1, "Deutsch", texts);
  EXPECT_EQ(about.caption, " Quillon Manager");
  EXPECT_EQ(about.version, "Version: 10.1");
  EXPECT_EQ(about.language, "Language: Deutsch");
  EXPECT_EQ(about.translatedBy, "Translated by: Hans");
}

}  // namespace
