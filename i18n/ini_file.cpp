#include "i18n/ini_file.h"

#include "common/ascii.h"
#include "common/utf.h"
#include "platform/file_system.h"

namespace i18n {
namespace {

// The service's idea of a blank: white space and the old end-of-file mark.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n' || c == '\x1A';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Lines end in CR LF, LF or CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const std::size_t next = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

std::string_view StripQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// At most `count` characters of UTF-8 text, never splitting one.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t taken = 0; i < text.size() && taken < count; ++taken) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

}  // namespace

std::string DecodeText(std::string_view bytes, const AnsiDecoder& ansi) {
  if (bytes.starts_with(common::kUtf8ByteOrderMark))
    return common::Narrow(common::Widen(bytes.substr(common::kUtf8ByteOrderMark.size())));
  if (common::IsValidUtf8(bytes)) return std::string(bytes);
  return ansi ? ansi(bytes) : std::string(bytes);
}

std::optional<std::string> ReadTextFile(const std::string& path, const AnsiDecoder& ansi) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return DecodeText(*bytes, ansi);
}

IniFile::IniFile(std::string_view text) {
  // Keys before the first section header belong to a nameless section that
  // no look-up can name.
  sections_.push_back({});
  for (std::string_view line : SplitLines(text)) {
    line = Trim(line);
    if (line.empty()) continue;
    if (line.front() == '[') {
      const std::size_t close = line.rfind(']');
      if (close != std::string_view::npos) {
        sections_.push_back({std::string(line.substr(1, close - 1)), {}});
        continue;
      }
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      sections_.back().entries.push_back({std::string(line), {}});
    } else {
      sections_.back().entries.push_back(
          {std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1)))});
    }
  }
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
  section = Trim(section);
  for (const Section& candidate : sections_)
    if (!candidate.name.empty() && common::EqualsIgnoringCase(candidate.name, section)) return &candidate;
  return nullptr;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const Section* found = Find(section);
  if (!found) return std::nullopt;
  key = Trim(key);
  for (const Entry& entry : found->entries) {
    if (!common::EqualsIgnoringCase(entry.key, key)) continue;
    std::string_view value = StripQuotes(entry.value);
    value = value.substr(0, value.find('\0'));
    return std::string(FirstCharacters(value, kIniValueLength));
  }
  return std::nullopt;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* found = Find(section))
    for (const Entry& entry : found->entries) keys.push_back(entry.key);
  return keys;
}

std::string ReadIniString(std::string_view section, std::string_view key, std::string_view defaultText,
                          const std::string& path, const AnsiDecoder& ansi) {
  const std::optional<std::string> text = ReadTextFile(path, ansi);
  if (!text) return std::string(defaultText);
  return IniFile(*text).Get(section, key).value_or(std::string(defaultText));
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace i18n
