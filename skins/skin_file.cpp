#include "skins/skin_file.h"

#include <vector>

#include "common/ascii.h"
#include "i18n/paths.h"
#include "skins/colour_number.h"

namespace skins {
namespace {

std::size_t IndexOf(SkinColour c) { return static_cast<std::size_t>(c); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// "[name]" on a line of its own, blanks around it allowed.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(1, close - 1));
}

std::string_view KeyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  return TrimBlanks(line.substr(0, equals));
}

}  // namespace

SkinColours NoneColours() {
  SkinColours skin;
  for (const SkinColourInfo& info : kSkinColours) skin.colours[IndexOf(info.colour)] = info.none;
  skin.numeric.fill(true);
  return skin;
}

SkinColours ReadSkinColours(std::string_view iniText) {
  const i18n::IniFile file(iniText);
  SkinColours skin;
  for (const SkinColourInfo& info : kSkinColours) {
    const std::size_t index = IndexOf(info.colour);
    const std::optional<std::string> value = file.Get(kColorsSection, info.key);
    if (!value) {
      skin.colours[index] = info.missing;
      skin.numeric[index] = true;
      continue;
    }
    const std::optional<std::int32_t> number = ParseColourNumber(*value);
    skin.colours[index] = static_cast<ui::Color>(number.value_or(0));
    skin.numeric[index] = number.has_value();
  }
  skin.author = file.Get(kColorsSection, kAuthorKey).value_or(std::string(kMissingAuthor));
  return skin;
}

SkinColours ReadSkinFolder(const std::string& folder, const i18n::AnsiDecoder& ansi) {
  const std::optional<std::string> text = i18n::ReadTextFile(i18n::JoinPath(folder, kColorsFile), ansi);
  return ReadSkinColours(text.value_or(std::string()));
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::string entry = std::string(key) + "=" + std::string(value);
  std::optional<std::size_t> sectionLine;
  std::size_t insertAt = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i])) {
      if (sectionLine) {
        insertAt = i;
        break;
      }
      if (common::EqualsIgnoringCase(*name, section)) sectionLine = i;
      continue;
    }
    if (!sectionLine) continue;
    if (lines[i].find('=') != std::string::npos && common::EqualsIgnoringCase(KeyOf(lines[i]), key)) {
      lines[i] = entry;
      insertAt = lines.size() + 1;  // replaced
      break;
    }
  }
  if (!sectionLine) {
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
  } else if (insertAt <= lines.size()) {
    // After the section's last non-blank line, so a blank line before the
    // next section stays between them.
    std::size_t at = insertAt;
    while (at > *sectionLine + 1 && TrimBlanks(lines[at - 1]).empty()) --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
  }
  std::string result;
  for (const std::string& line : lines) result += line + "\r\n";
  return result;
}

std::string SkinFileText(std::string_view existing, const std::array<ui::Color, kSkinColourCount>& colours,
                         std::string_view author) {
  std::string text(existing);
  for (const SkinColourInfo& info : kSkinColours)
    text = WithIniValue(text, kColorsSection, info.key, ColourNumberText(colours[IndexOf(info.colour)]));
  return WithIniValue(text, kColorsSection, kAuthorKey, author);
}

}  // namespace skins
