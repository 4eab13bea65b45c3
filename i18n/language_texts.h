#pragma once
// The texts of the current language by key, kept from one language load to
// the next. Readers take a text at the moment they show it.
#include <map>
#include <string>
#include <string_view>

namespace i18n {

// What a key that the language file lacks reads as, unless the key has a
// default of its own; an incomplete translation so shows "1024" in its gaps.
inline constexpr std::string_view kMissingText = "1024";

// The key's own default ("Cancel" for "cancel", ...) or kMissingText.
std::string_view DefaultTextOf(std::string_view key);

// `text` with its first `placeholder` replaced by `value`; a text without the
// placeholder is used unchanged.
std::string ReplacePlaceholder(std::string_view text, std::string_view placeholder, std::string_view value);

class LanguageTexts;

// The language's text for `key`, or `english` where no language gives one
// (none loaded yet, or a file without the key): for the texts of features
// that older language files do not know.
std::string TextOr(const LanguageTexts& texts, std::string_view key, std::string_view english);

class LanguageTexts {
 public:
  // "" for a key no language file has been read for.
  const std::string& Text(std::string_view key) const;
  void Set(std::string_view key, std::string text);
  bool Empty() const { return texts_.empty(); }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace i18n
