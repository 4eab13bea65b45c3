#include "i18n/language_files.h"

#include "common/ascii.h"
#include "common/product.h"
#include "i18n/paths.h"
#include "platform/file_system.h"

namespace i18n {
namespace {

constexpr std::string_view kExtension = ".ini";

// Byte length of the UTF-8 character that starts at text[0].
std::size_t FirstCharacterLength(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
  return length;
}

std::size_t LastCharacterStart(std::string_view text) {
  std::size_t start = text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return start;
}

}  // namespace

std::string LanguageFolder(std::string_view appFolder) { return JoinPath(appFolder, "Language"); }

std::string LanguageFilePath(std::string_view appFolder, std::string_view language) {
  return JoinPath(LanguageFolder(appFolder), std::string(language) + std::string(kExtension));
}

std::string EnglishLanguageFile(std::string_view appFolder) { return LanguageFilePath(appFolder, "english"); }

std::string ThanksFile(std::string_view appFolder) { return JoinPath(appFolder, "thanks.txt"); }

std::vector<std::string> ListLanguages(std::string_view appFolder) {
  std::vector<std::string> names;
  for (const platform::FolderEntry& entry : platform::ListFolder(LanguageFolder(appFolder))) {
    if (entry.isFolder) continue;
    const std::string& name = entry.name;
    if (name.size() > kExtension.size() &&
        common::EqualsIgnoringCase(std::string_view(name).substr(name.size() - kExtension.size()), kExtension))
      names.push_back(name.substr(0, name.size() - kExtension.size()));
  }
  return names;
}

int FindLanguage(std::span<const std::string> names, std::string_view setting) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (common::EqualsIgnoringCase(names[i], setting)) return static_cast<int>(i);
  return -1;
}

bool LanguageFileExists(const std::string& path) { return platform::IsFile(path); }

std::string MissingLanguageMessage(const std::string& path) { return "File " + path + ", does not exist."; }

std::string LanguageSection(std::string_view text) {
  std::string_view line = FirstLine(text);
  if (line.empty()) return {};
  line.remove_prefix(FirstCharacterLength(line));
  if (line.empty()) return {};
  return std::string(line.substr(0, LastCharacterStart(line)));
}

LanguageTexts ReadLanguageText(std::string_view text, std::span<const std::string> keys) {
  const std::string section = LanguageSection(text);
  const IniFile file(text);
  LanguageTexts texts;
  for (const std::string& key : keys)
    texts.Set(key, file.Get(section, key).value_or(std::string(DefaultTextOf(key))));
  return texts;
}

std::optional<LanguageTexts> ReadLanguageFile(const std::string& path, const AnsiDecoder& ansi,
                                              std::span<const std::string> keys) {
  const std::optional<std::string> text = ReadTextFile(path, ansi);
  if (!text) return std::nullopt;
  return ReadLanguageText(*text, keys);
}

AboutBoxTexts MakeAboutBoxTexts(int majorVersion, int minorVersion, std::string_view languageName,
                                const LanguageTexts& texts) {
  const std::string product(common::kProductName);
  return {" " + product, product, "Version: " + std::to_string(majorVersion) + "." + std::to_string(minorVersion),
          "Language: " + std::string(languageName), "Translated by: " + texts.Text("TranslatedBy")};
}

}  // namespace i18n
