#include "skins/skin_file.h"

#include <vector>

#include "common/ascii.h"
#include "i18n/paths.h"
#include "skins/colour_number.h"

namespace skins {
namespace {

std::size_t IndexOf(SkinColour c) { return static_cast<std::size_t>(c); }

// The lines are told apart exactly as the reader tells them apart, so a
// value written is the value read back.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n' || c == '\x1A';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// "[name]": from the first "[" to the last "]".
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.rfind(']');
  if (close == std::string_view::npos) return std::nullopt;
  return line.substr(1, close - 1);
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
  // Lines end in CR LF, LF or CR, as the reader splits them.
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find_first_of("\r\n", start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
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
    // A line without "=" is a key too, with an empty value.
    if (!TrimBlanks(lines[i]).empty() && common::EqualsIgnoringCase(KeyOf(lines[i]), key)) {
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
  const i18n::IniFile old(existing);
  for (const SkinColourInfo& info : kSkinColours) {
    const ui::Color colour = colours[IndexOf(info.colour)];
    // A value that already names this colour stays as it is written ("&HFF",
    // " 255"), so a skin saved unchanged keeps its bytes.
    const std::optional<std::string> written = old.Get(kColorsSection, info.key);
    const std::optional<std::int32_t> number = written ? ParseColourNumber(*written) : std::nullopt;
    if (number && static_cast<ui::Color>(*number) == colour) continue;
    text = WithIniValue(text, kColorsSection, info.key, ColourNumberText(colour));
  }
  if (old.Get(kColorsSection, kAuthorKey) == std::optional<std::string>(author)) return text;
  return WithIniValue(text, kColorsSection, kAuthorKey, author);
}

}  // namespace skins
