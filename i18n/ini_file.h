#pragma once
// INI files as the system's profile-string service reads them: one key per
// line ("key = value", blanks around both removed), sections as "[name]",
// section and key names compared without regard to letter case, the first
// matching section and the first matching key in it win, and a value in a
// pair of matching quotes loses them. Language and skin files share it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// Turns bytes in the system's ANSI code page into UTF-8. The program passes
// the system's conversion; tests fix a code page.
using AnsiDecoder = std::function<std::string(std::string_view bytes)>;

// A text file's bytes as UTF-8: UTF-8 when they are valid UTF-8 (a leading
// byte-order mark dropped), else the ANSI code page through `ansi`.
std::string DecodeText(std::string_view bytes, const AnsiDecoder& ansi);

// The whole file as UTF-8; empty when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path, const AnsiDecoder& ansi);

// The reader hands out at most this many characters of a value.
inline constexpr std::size_t kIniValueLength = 255;

class IniFile {
 public:
  explicit IniFile(std::string_view text);

  // The value cut at its first NUL and to kIniValueLength characters; empty
  // when the section or the key is missing. A key without "=" reads as "".
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // The key names of the first section of that name, in file order.
  std::vector<std::string> Keys(std::string_view section) const;

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  const Section* Find(std::string_view section) const;

  std::vector<Section> sections_;
};

// One value, the file read anew: `defaultText` when the file, the section or
// the key is missing.
std::string ReadIniString(std::string_view section, std::string_view key, std::string_view defaultText,
                          const std::string& path, const AnsiDecoder& ansi);

// The first line of a text, without its line break.
std::string_view FirstLine(std::string_view text);

}  // namespace i18n
