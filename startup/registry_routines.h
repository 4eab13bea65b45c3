#pragma once
// The registry and shell routines the startup, add-on and driver lists
// share: roots by name, a key's values, one value decoded by its type, and
// the special folders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/registry.h"
#include "platform/shell.h"

namespace startup {

// "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"; any other
// text its number (0, which no key accepts, for one that is none).
std::uint32_t RootKeyFromName(std::string_view rootName);

// Where a row's key lies: its root, its path and the view to open it in. A
// path through "WOW6432Node" names the 32-bit programs' view.
struct RegistryLocation {
  std::uint32_t root = 0;
  std::string path;
  platform::RegistryView view = platform::RegistryView::Native;
};
// "HKEY_LOCAL_MACHINE\Software\...\Run" split at its first "\".
RegistryLocation ParseRegistryLocation(std::string_view keyText);

// A value as the lists show it: the name (" " for the unnamed value) and,
// for a plain or an expandable string, its text as stored up to the first
// NUL, variables unexpanded, as the user edits it (" " for an empty one or
// any other type).
std::pair<std::string, std::string> ShownNameAndText(const platform::RegistryValue& value);
// A plain or an expandable string: text that is written back as it was typed.
bool IsEditableText(std::uint32_t type);
// Every value of a key, as shown. Empty when the key cannot be opened.
std::vector<std::pair<std::string, std::string>> EnumRegistryValues(
    platform::Registry& registry, std::uint32_t root, std::string_view path,
    platform::RegistryView view = platform::RegistryView::Native);

// The text of a plain string value, or "".
std::string ReadRegistryString(platform::Registry& registry, std::string_view rootName, std::string_view path,
                               std::string_view name,
                               platform::RegistryView view = platform::RegistryView::Native);

// A value by its type: the text of a string or link (expandable strings
// expanded), the strings of a multi-string, the number of a (big-endian)
// number, the bytes of anything else.
using RegistryData = std::variant<std::string, std::vector<std::string>, std::uint32_t, std::vector<std::uint8_t>>;
RegistryData DecodeRegistryValue(const platform::RegistryValue& value, platform::Shell& shell);
// None when the key or the value cannot be read.
std::optional<RegistryData> ReadRegistryValue(platform::Registry& registry, platform::Shell& shell,
                                              std::uint32_t root, std::string_view path, std::string_view name);
// The text of a decoded string value, "" for any other.
std::string TextOf(const std::optional<RegistryData>& data);
// The number of a decoded number value.
std::optional<std::uint32_t> NumberOf(const std::optional<RegistryData>& data);

// `type` is a plain or an expandable string.
platform::RegistryWrite WriteRegistryString(platform::Registry& registry, const RegistryLocation& key,
                                            std::string_view name, std::string_view text,
                                            std::uint32_t type = platform::registry_type::String);
bool DeleteRegistryValue(platform::Registry& registry, const RegistryLocation& key, std::string_view name);

// The folder with a trailing "\", "" when the system does not say.
std::string GetSpecialFolderPath(platform::Shell& shell, platform::KnownFolder folder);

}  // namespace startup
