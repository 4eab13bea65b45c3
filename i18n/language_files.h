#pragma once
// The language files: one INI file per language in the "Language" folder
// beside the program, named after the language. The section is taken from
// the file's first line, not searched for: "[English]" gives "English".
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/ini_file.h"
#include "i18n/language_texts.h"

namespace i18n {

std::string LanguageFolder(std::string_view appFolder);
std::string LanguageFilePath(std::string_view appFolder, std::string_view language);
// The reference file that the Help menu opens for translators.
std::string EnglishLanguageFile(std::string_view appFolder);
// Opened from the about box.
std::string ThanksFile(std::string_view appFolder);

// The language names: every file in the folder whose name ends in ".ini" in
// any letter case, without that ending, in the order the folder lists them.
// Hidden, system and read-only files count. Empty without a folder.
std::vector<std::string> ListLanguages(std::string_view appFolder);

// The first name equal to the "Language" setting regardless of (ASCII)
// letter case; -1 when none is.
int FindLanguage(std::span<const std::string> names, std::string_view setting);

bool LanguageFileExists(const std::string& path);
// The error shown when the chosen file is gone.
std::string MissingLanguageMessage(const std::string& path);

// The first line without its first and its last character; "" when the line
// is shorter than two characters (then no key can be found).
std::string LanguageSection(std::string_view text);

// Every key of `keys` (those the program reads), from a language file's text:
// the file's value, or the key's default when the file lacks it.
LanguageTexts ReadLanguageText(std::string_view text, std::span<const std::string> keys);
// The same from a file; empty when it cannot be read.
std::optional<LanguageTexts> ReadLanguageFile(const std::string& path, const AnsiDecoder& ansi,
                                              std::span<const std::string> keys);

// The about box's texts.
struct AboutBoxTexts {
  std::string caption;  // " Quillon Manager"
  std::string title;    // "Quillon Manager"
  std::string version;  // "Version: 10.1"
  std::string language;
  std::string translatedBy;
};
AboutBoxTexts MakeAboutBoxTexts(int majorVersion, int minorVersion, std::string_view languageName,
                                const LanguageTexts& texts);

}  // namespace i18n
