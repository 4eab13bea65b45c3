// The shipped language files against each other: english.ini is the
// reference translators copy, so every other language file must give every
// key of english.ini with the placeholders its English text has. (english.ini
// against the keys the program reads: tests/main_window/language_table_test.cpp.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "i18n/ini_file.h"
#include "i18n/language_files.h"

namespace {

namespace fs = std::filesystem;

const fs::path kLanguageFolder = fs::path(QUILLON_SOURCE_DIR) / "data" / "Language";

std::string NoAnsi(std::string_view bytes) { return std::string(bytes); }

struct LanguageFile {
  std::string section;
  i18n::IniFile ini;
};

LanguageFile Read(const fs::path& path) {
  const std::optional<std::string> text = i18n::ReadTextFile(path.string(), NoAnsi);
  if (!text) throw std::runtime_error("cannot read " + path.string());
  return {i18n::LanguageSection(*text), i18n::IniFile(*text)};
}

// What `translation` lacks against `english`: its keys, and the placeholders
// their English texts carry.
std::vector<std::string> TranslationProblems(const LanguageFile& english, const LanguageFile& translation) {
  std::vector<std::string> problems;
  for (const std::string& key : english.ini.Keys(english.section)) {
    const std::optional<std::string> text = translation.ini.Get(translation.section, key);
    if (!text) {
      problems.push_back("lacks key " + key);
      continue;
    }
    const std::string reference = english.ini.Get(english.section, key).value_or("");
    for (char placeholder : {'%', '#'})
      if (reference.find(placeholder) != std::string::npos && text->find(placeholder) == std::string::npos)
        problems.push_back("key " + key + " lacks the placeholder " + placeholder);
  }
  return problems;
}

// The problems of every translation in `folder`, by file name, against the
// folder's english.ini.
std::map<std::string, std::vector<std::string>> CheckTranslations(const fs::path& folder) {
  const LanguageFile english = Read(folder / "english.ini");
  std::map<std::string, std::vector<std::string>> problems;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".ini" || entry.path().filename() == "english.ini") continue;
    problems[entry.path().filename().string()] = TranslationProblems(english, Read(entry.path()));
  }
  return problems;
}

TEST(LanguageFiles, EveryTranslationHasEveryKeyAndPlaceholderOfEnglish) {
  for (const auto& [file, problems] : CheckTranslations(kLanguageFolder))
    EXPECT_THAT(problems, testing::IsEmpty()) << file;
}

// The check above passes while english.ini is the only file shipped: here it
// meets a translation that is whole and one that is not.
TEST(LanguageFiles, TheCheckFindsWhatATranslationLacks) {
  const auto problems = CheckTranslations(fs::path(QUILLON_SOURCE_DIR) / "tests" / "i18n" / "fixtures" / "Language");
  EXPECT_THAT(problems, testing::UnorderedElementsAre(
                            testing::Pair("deutsch.ini", testing::IsEmpty()),
                            testing::Pair("francais.ini", testing::ElementsAre("lacks key 2",
                                                                               "key 100 lacks the placeholder %"))));
}

}  // namespace
