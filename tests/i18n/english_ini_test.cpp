// The shipped language files against the program and against each other:
// english.ini is the reference translators copy, so it must give a text for
// every key the program looks up, and every other language file must give
// every key of english.ini with the placeholders its English text has.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "i18n/ini_file.h"
#include "i18n/language_files.h"
#include "i18n/language_targets.h"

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

TEST(EnglishIni, GivesATextForEveryKeyTheProgramReads) {
  const LanguageFile english = Read(kLanguageFolder / "english.ini");
  ASSERT_EQ(english.section, "English");
  for (const std::string& key : i18n::LanguageKeys()) {
    const std::optional<std::string> text = english.ini.Get(english.section, key);
    EXPECT_TRUE(text.has_value() && !text->empty()) << "english.ini lacks key " << key;
  }
}

TEST(EnglishIni, HasNoKeyTheProgramNeverReads) {
  const LanguageFile english = Read(kLanguageFolder / "english.ini");
  const auto known = i18n::LanguageKeys();
  for (const std::string& key : english.ini.Keys(english.section))
    EXPECT_NE(std::find(known.begin(), known.end(), key), known.end()) << "english.ini has unknown key " << key;
}

TEST(LanguageFiles, EveryTranslationHasEveryKeyAndPlaceholderOfEnglish) {
  const LanguageFile english = Read(kLanguageFolder / "english.ini");
  for (const fs::directory_entry& entry : fs::directory_iterator(kLanguageFolder)) {
    if (entry.path().extension() != ".ini" || entry.path().filename() == "english.ini") continue;
    const LanguageFile other = Read(entry.path());
    for (const std::string& key : english.ini.Keys(english.section)) {
      const std::optional<std::string> text = other.ini.Get(other.section, key);
      if (!text) {
        ADD_FAILURE() << entry.path().filename() << " lacks key " << key;
        continue;
      }
      const std::string reference = english.ini.Get(english.section, key).value_or("");
      for (char placeholder : {'%', '#'}) {
        if (reference.find(placeholder) == std::string::npos) continue;
        EXPECT_NE(text->find(placeholder), std::string::npos)
            << entry.path().filename() << " key " << key << " lacks the placeholder " << placeholder;
      }
    }
  }
}

}  // namespace
