// The language table the window assembles from its own rows and its pages':
// the rows as the targets show them, and english.ini against the keys they
// read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "i18n/ini_file.h"
#include "i18n/language_files.h"
#include "tests/main_window/fixture.h"

namespace {

using i18n::LanguageTarget;
using i18n::TargetProperty;
using i18n::TargetValue;

// Constructs a Form5 on the fixture's platform bundle without loading it, then inspects the
// language table it assembles. Each row says which key writes which property of which form's
// control, index and item, and Keys lists every key the program reads.
class LanguageTableTest : public Form5Fixture {
 protected:
  std::span<const LanguageTarget> Rows() const { return window.Language().Table().Rows(); }
  std::span<const std::string> Keys() const { return window.Language().Table().Keys(); }

  // The rows that write the given control (or menu entry).
  std::vector<LanguageTarget> RowsFor(std::string_view form, std::string_view control) const {
    // Collects every row for that form and control, whatever its key, index or item, in table
    // order.
    std::vector<LanguageTarget> rows;
    for (const LanguageTarget& row : Rows())
      if (row.form == form && row.control == control) rows.push_back(row);
    return rows;
  }
  const LanguageTarget& Row(std::string_view key, std::string_view control, int index = i18n::kNoIndex,
                            int item = 0) const {
    // A linear search for the row matching key, control, index and item, where the first match
    // wins. A missing row throws, so the test fails naming the key.
    for (const LanguageTarget& row : Rows())
      if (row.key == key && row.control == control && row.index == index && row.item == item) return row;
    throw std::runtime_error("no row for key " + std::string(key) + " and " + std::string(control));
  }

  app::Form5 window{platformBundle};
};

// Supplies the text for each value a row can name. ComposeTargetText calls it when composing such
// rows, and None yields an empty string.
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

TEST_F(LanguageTableTest, TargetTextsAreComposedAsTheTargetsShowThem) {
  // Tab rows append a dash and their item number, so item 1 of "Options" becomes "Options-1".
  EXPECT_EQ(i18n::ComposeTargetText(Row("6", "TarvelTab4", i18n::kNoIndex, 1), "Options"), "Options-1");
  EXPECT_EQ(i18n::ComposeTargetText(Row("6", "TarvelTab4", i18n::kNoIndex, 2), "Options"), "Options-2");
  // The tray tooltips always lose exactly two characters, whatever they are.
  EXPECT_EQ(i18n::ComposeTargetText(Row("7", "myoP"), "CPU Usage:"), "CPU Usag");
  EXPECT_EQ(i18n::ComposeTargetText(Row("9", "myoP2"), "Ελεύθερη:"), "Ελεύθερ");
  // Suffixes depend on the row: Label350(0) gets " : ", while Label34 below gets a bare colon.
  EXPECT_EQ(i18n::ComposeTargetText(Row("33", "Label350", 0), "Restore"), "Restore : ");
  EXPECT_EQ(i18n::ComposeTargetText(Row("601", "Label34"), "Download"), "Download:");
  // Status rows start with a space and append the value their row names. Here the user name "bob"
  // comes from Values.
  EXPECT_EQ(i18n::ComposeTargetText(Row("67_1", "StatusLbl", 2), "User:", Values), " User: bob");
  EXPECT_EQ(i18n::ComposeTargetText(Row("67_", "StatusLbl", 1), "Last Shutdown:", Values),
            " Last Shutdown: Not Available");
  // The percent sign in the text is replaced by the optimization count, giving "Optimized 3
  // times".
  EXPECT_EQ(i18n::ComposeTargetText(Row("100", "Picture521"), "Optimized % times", Values), "Optimized 3 times");
  // A row without a control puts the application title and " - " before the text.
  EXPECT_EQ(i18n::ComposeTargetText(Row("51_0", ""), "Show Monitor", Values), " Quillon Manager  v1.0 - Show Monitor");
  // A row with an empty key writes its fixed text and ignores the text it is given.
  EXPECT_EQ(i18n::ComposeTargetText(Row("", "Command1"), "ignored"), "Kill Process");
}

TEST_F(LanguageTableTest, ProcessColumnsEndAsTheListShowsThem) {
  for (std::string_view list : {"ListView1", "ListView7"}) {
    // Nineteen slots, one per column. Using at() makes an item of 0 or above 19 throw instead of
    // writing out of range.
    std::vector<std::string> columns(19);
    for (const LanguageTarget& row : RowsFor("Form5", list)) {
      ASSERT_EQ(row.property, TargetProperty::ColumnHeader);
      // Item numbers are 1-based. Columns with no key carry fixed text, which is how "User" and
      // the last four names appear.
      columns.at(static_cast<std::size_t>(row.item - 1)) = row.key.empty() ? std::string(row.fixedText) : row.key;
    }
    EXPECT_THAT(columns, testing::ElementsAre("200", "201", "202", "203", "204", "205", "206", "207", "User", "208",
                                              "210", "211", "212", "213", "209", "pub_column", "io_read",
                                              "io_write", "io_total"))
        << list;
  }
}

TEST_F(LanguageTableTest, NumberedKeysReachTheirMembers) {
  // Keys 51_1 to 51_16 reach indexes 0 to 15, the number after the underscore minus one.
  const auto panel = RowsFor("Form6", "control_panel_items");
  ASSERT_EQ(panel.size(), 16u);
  EXPECT_EQ(panel.front().key, "51_1");
  EXPECT_EQ(panel.front().index, 0);
  EXPECT_EQ(panel.back().key, "51_16");
  EXPECT_EQ(panel.back().index, 15);

  const auto folders = RowsFor("Form5", "ListView2");
  const auto rows = std::count_if(folders.begin(), folders.end(),
                                  [](const LanguageTarget& r) { return r.property == TargetProperty::ListItemText; });
  // Keys 501 to 532 fill the folder list's 32 items, 501 going to item 1 and 532 to item 32.
  EXPECT_EQ(rows, 32);
  EXPECT_EQ(Row("501", "ListView2", i18n::kNoIndex, 1).property, TargetProperty::ListItemText);
  EXPECT_EQ(Row("532", "ListView2", i18n::kNoIndex, 32).property, TargetProperty::ListItemText);
  // A numbered key can also reach an indexed member, here the tooltip of ServicesBtn(3).
  EXPECT_EQ(Row("434", "ServicesBtn", 3).property, TargetProperty::ToolTip);
}

TEST_F(LanguageTableTest, StepsComeInTheirOrder) {
  const auto rows = Rows();
  // Checks non-decreasing step order only. Rows of equal step may stand in any order, which the
  // next test constrains.
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                             [](const LanguageTarget& a, const LanguageTarget& b) { return a.step < b.step; }));
}

// The pages' rows are gathered page by page, so within a step they no longer
// stand where a single table once put them. That changes nothing as long as
// no target is written twice in one step, and a refilled list gets its
// entries together and in item order.
TEST_F(LanguageTableTest, WithinAStepEveryTargetIsWrittenOnceAndListsAreRefilledInOrder) {
  const auto rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LanguageTarget& a = rows[i];
    if (a.property == TargetProperty::None) continue;
    // The inner scan stops at the first row of a later step. It relies on the ordering checked
    // above to compare every pair within one step.
    for (std::size_t j = i + 1; j < rows.size() && rows[j].step == a.step; ++j) {
      const LanguageTarget& b = rows[j];
      // kEveryMember on either side matches any index, so a row writing all members clashes with
      // one writing a single member.
      const bool sameMember = a.index == b.index || a.index == i18n::kEveryMember || b.index == i18n::kEveryMember;
      EXPECT_FALSE(a.form == b.form && a.control == b.control && sameMember && a.property == b.property &&
                   a.item == b.item)
          << "key " << a.key << " and key " << b.key << " both write " << a.form << "." << a.control;
    }
    // A combo entry after the first must directly follow its previous entry of the same control.
    // Entry 3 needs entry 2 just before it.
    if (a.property == TargetProperty::ComboItem && a.item > 1) {
      ASSERT_GT(i, 0u);
      const LanguageTarget& before = rows[i - 1];
      EXPECT_TRUE(before.property == TargetProperty::ComboItem && before.control == a.control &&
                  before.item == a.item - 1)
          << a.control << " entry " << a.item << " does not follow its entry " << a.item - 1;
    }
  }
}

// english.ini is the reference translators copy: it gives a text for every
// key the program reads, and no key the program never reads.
struct EnglishIni {
  // The language section named in the file's text; the tests require it to be English.
  std::string section;
  i18n::IniFile ini;
};

EnglishIni ReadEnglishIni() {
  // QUILLON_SOURCE_DIR anchors the path, so the test reads the file kept with the sources.
  const std::filesystem::path path = std::filesystem::path(QUILLON_SOURCE_DIR) / "data" / "Language" / "english.ini";
  const std::optional<std::string> text =
      i18n::ReadTextFile(path.string(), [](std::string_view bytes) { return std::string(bytes); });
  // A file that cannot be read throws, failing each test that needs it with the path in the
  // message.
  if (!text) throw std::runtime_error("cannot read " + path.string());
  return {i18n::LanguageSection(*text), i18n::IniFile(*text)};
}

TEST_F(LanguageTableTest, EnglishIniGivesATextForEveryKeyTheProgramReads) {
  const EnglishIni english = ReadEnglishIni();
  ASSERT_EQ(english.section, "English");
  for (const std::string& key : Keys()) {
    const std::optional<std::string> text = english.ini.Get(english.section, key);
    // A key that is present but empty counts as missing.
    EXPECT_TRUE(text.has_value() && !text->empty()) << "english.ini lacks key " << key;
  }
}

TEST_F(LanguageTableTest, EnglishIniHasNoKeyTheProgramNeverReads) {
  const EnglishIni english = ReadEnglishIni();
  const auto known = Keys();
  // The reverse of the previous test: each key in the section must be one the table reads.
  for (const std::string& key : english.ini.Keys(english.section))
    EXPECT_NE(std::find(known.begin(), known.end(), key), known.end()) << "english.ini has unknown key " << key;
}

}  // namespace
