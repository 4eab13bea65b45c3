#include "platform/ini/ini_settings_store.h"

#include <algorithm>
#include <utility>

#include "common/ascii.h"
#include "common/utf.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// Lines end in CR LF, LF or CR.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.emplace_back(text.substr(0, end));
    if (end == text.npos) break;
    text.remove_prefix(text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
  }
  return lines;
}

// The name of a "[name]" line; empty for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
  line = Trim(line);
  if (!line.starts_with('[')) return std::nullopt;
  const std::size_t close = line.rfind(']');
  if (close == line.npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  line = Trim(line);
  return line.starts_with(';') || line.starts_with('#');
}

// The key and the raw value of a "key=value" line.
std::optional<std::pair<std::string_view, std::string_view>> KeyLine(std::string_view line) {
  if (IsComment(line) || HeaderName(line)) return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == line.npos) return std::nullopt;
  return std::pair{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

bool IsQuoted(std::string_view value) {
  return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// Blanks at either end would be trimmed away and a value in quotes would lose
// them, so such values are written inside one more pair of quotes.
std::string EncodeValue(std::string_view value) {
  const bool padded = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  if (padded || IsQuoted(value)) return "\"" + std::string(value) + "\"";
  return std::string(value);
}

std::string DecodeValue(std::string_view raw) { return std::string(IsQuoted(raw) ? raw.substr(1, raw.size() - 2) : raw); }

std::string SectionName(std::string_view application, std::string_view section) {
  return std::string(application) + "\\" + std::string(section);
}

// Names that a line could not hold, or that would read back as something else.
bool IsWritableName(std::string_view name) {
  return !name.empty() && Trim(name) == name && !HasLineBreakOrNul(name) && name.find('=') == name.npos &&
         !name.starts_with('[') && !name.starts_with(';') && !name.starts_with('#');
}

}  // namespace

IniSettingsStore::IniSettingsStore(LoadText load, SaveText save, std::function<void()> onFirstSaveFailure)
    : load_(std::move(load)), save_(std::move(save)), onFirstSaveFailure_(std::move(onFirstSaveFailure)) {}

void IniSettingsStore::Refresh() {
  if (unsaved_) return;  // what could not be written stays what counts
  std::string_view text;
  const std::optional<std::string> loaded = load_();
  if (loaded) text = *loaded;
  if (text.starts_with(common::kUtf8ByteOrderMark)) text.remove_prefix(common::kUtf8ByteOrderMark.size());
  lines_ = SplitLines(text);
}

std::optional<IniSettingsStore::Location> IniSettingsStore::FindSection(std::string_view name) const {
  for (std::size_t header = 0; header < lines_.size(); ++header) {
    const auto found = HeaderName(lines_[header]);
    if (!found || !common::EqualsIgnoringCase(*found, name)) continue;
    // The section runs to the next header; blank lines before it belong to
    // the gap, so new keys go after the last line with content.
    std::size_t next = header + 1;
    while (next < lines_.size() && !HeaderName(lines_[next])) ++next;
    std::size_t end = next;
    while (end > header + 1 && Trim(lines_[end - 1]).empty()) --end;
    return Location{header, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniSettingsStore::FindKey(const Location& section, std::string_view key) const {
  for (std::size_t line = section.header + 1; line < section.end; ++line) {
    const auto pair = KeyLine(lines_[line]);
    if (pair && common::EqualsIgnoringCase(pair->first, key)) return line;
  }
  return std::nullopt;
}

bool IniSettingsStore::Commit() {
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  unsaved_ = !save_(text);
  if (unsaved_ && !failureReported_) {
    failureReported_ = true;
    if (onFirstSaveFailure_) onFirstSaveFailure_();
  }
  return !unsaved_;
}

std::optional<std::string> IniSettingsStore::Read(std::string_view application, std::string_view section,
                                                  std::string_view key) {
  Refresh();
  const auto location = FindSection(SectionName(application, section));
  if (!location) return std::nullopt;
  const auto line = FindKey(*location, key);
  if (!line) return std::nullopt;
  return DecodeValue(KeyLine(lines_[*line])->second);
}

bool IniSettingsStore::Write(std::string_view application, std::string_view section, std::string_view key,
                             std::string_view value) {
  const std::string name = SectionName(application, section);
  if (!IsWritableName(key) || !IsWritableName(name) || name.find(']') != name.npos || HasLineBreakOrNul(value))
    return false;
  Refresh();
  const std::string line = std::string(key) + "=" + EncodeValue(value);
  if (const auto location = FindSection(name)) {
    if (const auto existing = FindKey(*location, key))
      lines_[*existing] = line;
    else
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(location->end), line);
  } else {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + name + "]");
    lines_.push_back(line);
  }
  return Commit();
}

bool IniSettingsStore::DeleteKey(std::string_view application, std::string_view section, std::string_view key) {
  Refresh();
  const auto location = FindSection(SectionName(application, section));
  if (!location) return false;
  const auto line = FindKey(*location, key);
  if (!line) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
  return Commit();
}

bool IniSettingsStore::DeleteSection(std::string_view application, std::string_view section) {
  if (application.empty() || section.empty()) return false;
  Refresh();
  const auto location = FindSection(SectionName(application, section));
  if (!location) return false;
  std::size_t next = location->header + 1;
  while (next < lines_.size() && !HeaderName(lines_[next])) ++next;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(location->header),
               lines_.begin() + static_cast<std::ptrdiff_t>(next));
  return Commit();
}

}  // namespace platform
