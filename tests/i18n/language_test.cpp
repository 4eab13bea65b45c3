#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "i18n/language_files.h"
#include "i18n/language_targets.h"

namespace {

namespace fs = std::filesystem;
using i18n::LanguageTarget;
using i18n::TargetProperty;
using i18n::TargetValue;

std::string NoAnsi(std::string_view bytes) { return std::string(bytes); }

// The rows that write the given control (or menu entry).
std::vector<LanguageTarget> RowsFor(std::string_view form, std::string_view control) {
  std::vector<LanguageTarget> rows;
  for (const LanguageTarget& row : i18n::LanguageTargets())
    if (row.form == form && row.control == control) rows.push_back(row);
  return rows;
}

const LanguageTarget& Row(std::string_view key, std::string_view control, int index = i18n::kNoIndex,
                          int item = 0) {
  for (const LanguageTarget& row : i18n::LanguageTargets())
    if (row.key == key && row.control == control && row.index == index && row.item == item) return row;
  throw std::runtime_error("no row for key " + std::string(key) + " and " + std::string(control));
}

TEST(LanguageSection, IsTheFirstLineWithoutItsFirstAndLastCharacter) {
  EXPECT_EQ(i18n::LanguageSection("[English]\r\n1=x"), "English");
  EXPECT_EQ(i18n::LanguageSection("[English]x\n"), "English]");
  EXPECT_EQ(i18n::LanguageSection("[Ελληνικά]"), "Ελληνικά");
  EXPECT_EQ(i18n::LanguageSection("[]"), "");
  EXPECT_EQ(i18n::LanguageSection("["), "");
  EXPECT_EQ(i18n::LanguageSection(""), "");
}

TEST(LanguageFile, AFirstLineThatIsNotTheSectionMakesEveryKeyMissing) {
  const i18n::LanguageTexts texts = i18n::ReadLanguageText("[Deutsch]\n[German]\n1=Leistung\ncancel=Abbrechen\n");
  EXPECT_EQ(texts.Text("1"), "1024");
  EXPECT_EQ(texts.Text("cancel"), "Cancel");
  EXPECT_EQ(texts.Text("ok"), "OK");
  EXPECT_EQ(texts.Text("FTab2"), "Tasks");
  EXPECT_EQ(texts.Text("TranslatedBy"), " ");
  EXPECT_EQ(texts.Text("100"), "Memory Defrag for");
  EXPECT_EQ(texts.Text("0"), "No Need to Defrag Memory");
}

TEST(LanguageFile, ReadsEveryKeyUnderTheFirstLinesSection) {
  const i18n::LanguageTexts texts = i18n::ReadLanguageText(
      "[English]x\n[English]\n1=Performance\n"
      "\n");
  EXPECT_EQ(texts.Text("1"), "1024") << "section \"English]\" does not exist";

  const i18n::LanguageTexts english =
      i18n::ReadLanguageText("[English]\r\n1 = Performance\r\n100=" + std::string(300, 'y') + "\r\n");
  EXPECT_EQ(english.Text("1"), "Performance");
  EXPECT_EQ(english.Text("100").size(), 255u);
  EXPECT_EQ(english.Text("2"), "1024");
  EXPECT_EQ(english.Text("no such key"), "") << "only the program's keys are read";
}

TEST(LanguageTexts, AreEmptyBeforeAnyLanguageIsLoaded) {
  const i18n::LanguageTexts texts;
  EXPECT_EQ(texts.Text("1"), "");
  EXPECT_EQ(texts.Text("cancel"), "");
}

TEST(Placeholders, ReplaceTheFirstOccurrenceOnly) {
  EXPECT_EQ(i18n::ReplacePlaceholder("Optimized % times", "%", "3"), "Optimized 3 times");
  EXPECT_EQ(i18n::ReplacePlaceholder("Optimized", "%", "3"), "Optimized");
  EXPECT_EQ(i18n::ReplacePlaceholder("Only % free", "%", "120 MB"), "Only 120 MB free");
  EXPECT_EQ(i18n::ReplacePlaceholder("% of %", "%", "3"), "3 of %");
  EXPECT_EQ(i18n::ReplacePlaceholder("Remove # now?", "#", "[Spooler]"), "Remove [Spooler] now?");
}

std::string Values(TargetValue value) {
  switch (value) {
    case TargetValue::AppTitle: return " Quillon Manager  v1.0";
    case TargetValue::UserName: return "bob";
    case TargetValue::LastShutdown: return "Not Available";
    case TargetValue::OptimizationCount: return "3";
    case TargetValue::None: break;
  }
  return {};
}

TEST(TargetTexts, AreComposedAsTheTargetsShowThem) {
  EXPECT_EQ(i18n::ComposeTargetText(Row("6", "TarvelTab4", i18n::kNoIndex, 1), "Options"), "Options-1");
  EXPECT_EQ(i18n::ComposeTargetText(Row("6", "TarvelTab4", i18n::kNoIndex, 2), "Options"), "Options-2");
  // The tray tooltips always lose exactly two characters, whatever they are.
  EXPECT_EQ(i18n::ComposeTargetText(Row("7", "myoP"), "CPU Usage:"), "CPU Usag");
  EXPECT_EQ(i18n::ComposeTargetText(Row("9", "myoP2"), "Ελεύθερη:"), "Ελεύθερ");
  EXPECT_EQ(i18n::ComposeTargetText(Row("33", "Label350", 0), "Restore"), "Restore : ");
  EXPECT_EQ(i18n::ComposeTargetText(Row("601", "Label34"), "Download"), "Download:");
  EXPECT_EQ(i18n::ComposeTargetText(Row("67_1", "StatusLbl", 2), "User:", Values), " User: bob");
  EXPECT_EQ(i18n::ComposeTargetText(Row("67_", "StatusLbl", 1), "Last Shutdown:", Values),
            " Last Shutdown: Not Available");
  EXPECT_EQ(i18n::ComposeTargetText(Row("100", "Picture521"), "Optimized % times", Values), "Optimized 3 times");
  EXPECT_EQ(i18n::ComposeTargetText(Row("51_0", ""), "Show Monitor", Values), " Quillon Manager  v1.0 - Show Monitor");
  EXPECT_EQ(i18n::ComposeTargetText(Row("", "Command1"), "ignored"), "Kill Process");
}

TEST(TargetTable, ProcessColumnsEndAsTheListShowsThem) {
  for (std::string_view list : {"ListView1", "ListView7"}) {
    std::vector<std::string> columns(19);
    for (const LanguageTarget& row : RowsFor("Form5", list)) {
      ASSERT_EQ(row.property, TargetProperty::ColumnHeader);
      columns.at(static_cast<std::size_t>(row.item - 1)) = row.key.empty() ? std::string(row.fixedText) : row.key;
    }
    EXPECT_THAT(columns, testing::ElementsAre("200", "201", "202", "203", "204", "205", "206", "207", "User", "208",
                                              "210", "211", "212", "213", "209", "pub_column", "io_read",
                                              "io_write", "io_total"))
        << list;
  }
}

TEST(TargetTable, NumberedKeysReachTheirMembers) {
  const auto panel = RowsFor("Form6", "control_panel_items");
  ASSERT_EQ(panel.size(), 16u);
  EXPECT_EQ(panel.front().key, "51_1");
  EXPECT_EQ(panel.front().index, 0);
  EXPECT_EQ(panel.back().key, "51_16");
  EXPECT_EQ(panel.back().index, 15);

  const auto folders = RowsFor("Form5", "ListView2");
  const auto rows = std::count_if(folders.begin(), folders.end(),
                                  [](const LanguageTarget& r) { return r.property == TargetProperty::ListItemText; });
  EXPECT_EQ(rows, 32);
  EXPECT_EQ(Row("501", "ListView2", i18n::kNoIndex, 1).property, TargetProperty::ListItemText);
  EXPECT_EQ(Row("532", "ListView2", i18n::kNoIndex, 32).property, TargetProperty::ListItemText);
  EXPECT_EQ(Row("434", "ServicesBtn", 3).property, TargetProperty::ToolTip);
}

TEST(TargetTable, StepsComeInTheirOrder) {
  const auto targets = i18n::LanguageTargets();
  EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end(),
                             [](const LanguageTarget& a, const LanguageTarget& b) { return a.step < b.step; }));
}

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

TEST_F(LanguageFolder, TheSettingChoosesAnEntryRegardlessOfCase) {
  const std::vector<std::string> names = {"Deutsch", "english", "English"};
  EXPECT_EQ(i18n::FindLanguage(names, "ENGLISH"), 1);
  EXPECT_EQ(i18n::FindLanguage(names, "deutsch"), 0);
  EXPECT_EQ(i18n::FindLanguage(names, "klingon"), -1);
  EXPECT_EQ(i18n::FindLanguage({}, "english"), -1);
}

TEST_F(LanguageFolder, AReadOnlyFileLoadsAndAMissingOneIsReported) {
  Write("english.ini", "[English]\n1=Performance\n");
  const std::string path = i18n::LanguageFilePath(App(), "english");
  fs::permissions(path, fs::perms::owner_read);
  ASSERT_TRUE(i18n::LanguageFileExists(path));
  const auto texts = i18n::ReadLanguageFile(path, NoAnsi);
  ASSERT_TRUE(texts.has_value());
  EXPECT_EQ(texts->Text("1"), "Performance");

  const std::string gone = i18n::LanguageFilePath(App(), "gone");
  EXPECT_FALSE(i18n::LanguageFileExists(gone));
  EXPECT_EQ(i18n::ReadLanguageFile(gone, NoAnsi), std::nullopt);
  EXPECT_EQ(i18n::MissingLanguageMessage(gone), "File " + gone + ", does not exist.");
}

TEST(AboutBox, ShowsTheLanguageAndItsTranslator) {
  const i18n::LanguageTexts texts = i18n::ReadLanguageText("[Deutsch]\nTranslatedBy=Hans\n");
  const i18n::AboutBoxTexts about = i18n::MakeAboutBoxTexts(10, 1, "Deutsch", texts);
  EXPECT_EQ(about.caption, " Quillon Manager");
  EXPECT_EQ(about.version, "Version: 10.1");
  EXPECT_EQ(about.language, "Language: Deutsch");
  EXPECT_EQ(about.translatedBy, "Translated by: Hans");
}

}  // namespace
