#include "i18n/language_texts.h"

#include <array>
#include <utility>

namespace i18n {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kOwnDefaults = {{
    {"TranslatedBy", " "},
    {"cancel", "Cancel"},
    {"ok", "OK"},
    {"100", "Memory Defrag for"},
    {"0", "No Need to Defrag Memory"},
    {"67_1", "User:"},
    {"fileprop", "File Properties"},
    {"listexp", "Export List"},
    {"FTab1", "Processes"},
    {"FTab2", "Tasks"},
    {"FTab3", "Modules"},
    {"FTab4", "Registry Keys"},
    {"FTab5", "StartUp Programs"},
    {"FTab6", "IE Add-Ons"},
    {"FTab7", "Drivers"},
}};

}  // namespace

std::string_view DefaultTextOf(std::string_view key) {
  for (const auto& [name, text] : kOwnDefaults)
    if (name == key) return text;
  return kMissingText;
}

std::string ReplacePlaceholder(std::string_view text, std::string_view placeholder, std::string_view value) {
  std::string result(text);
  const std::size_t at = placeholder.empty() ? std::string::npos : result.find(placeholder);
  if (at != std::string::npos) result.replace(at, placeholder.size(), value);
  return result;
}

std::string TextOr(const LanguageTexts& texts, std::string_view key, std::string_view english) {
  const std::string& text = texts.Text(key);
  return text.empty() || text == kMissingText ? std::string(english) : text;
}

const std::string& LanguageTexts::Text(std::string_view key) const {
  static const std::string kNone;
  auto it = texts_.find(key);
  return it == texts_.end() ? kNone : it->second;
}

void LanguageTexts::Set(std::string_view key, std::string text) {
  texts_.insert_or_assign(std::string(key), std::move(text));
}

}  // namespace i18n
