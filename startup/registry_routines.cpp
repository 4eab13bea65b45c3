#include "startup/registry_routines.h"

#include <charconv>

#include "common/ascii.h"

namespace startup {
namespace {

using platform::RegistryView;
namespace type = platform::registry_type;

constexpr std::pair<std::string_view, std::uint32_t> kRoots[] = {
    {"HKEY_CLASSES_ROOT", platform::registry_root::ClassesRoot},
    {"HKEY_CURRENT_USER", platform::registry_root::CurrentUser},
    {"HKEY_LOCAL_MACHINE", platform::registry_root::LocalMachine},
};
constexpr std::string_view kWow32Node = "WOW6432Node\\";

std::string UpToNul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::uint32_t RootKeyFromName(std::string_view rootName) {
  for (auto [name, root] : kRoots)
    if (rootName == name) return root;
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(rootName.data(), rootName.data() + rootName.size(), number);
  return error == std::errc() && end == rootName.data() + rootName.size() ? number : 0;
}

RegistryLocation ParseRegistryLocation(std::string_view keyText) {
  RegistryLocation location;
  const std::size_t slash = keyText.find('\\');
  location.root = RootKeyFromName(keyText.substr(0, slash));
  location.path = slash == std::string_view::npos ? std::string() : std::string(keyText.substr(slash + 1));
  // "Software\WOW6432Node\X" is "Software\X" as 32-bit programs see it.
  const std::size_t softwareEnd = location.path.find('\\');
  if (softwareEnd != std::string::npos &&
      common::EqualsIgnoringCase(std::string_view(location.path).substr(softwareEnd + 1, kWow32Node.size()),
                                 kWow32Node)) {
    location.path.erase(softwareEnd + 1, kWow32Node.size());
    location.view = RegistryView::Wow32;
  }
  return location;
}

std::vector<std::pair<std::string, std::string>> EnumRegistryValues(platform::Registry& registry, std::uint32_t root,
                                                                    std::string_view path, RegistryView view) {
  std::vector<std::pair<std::string, std::string>> rows;
  const auto values = registry.Values(root, path, view);
  if (!values) return rows;
  for (const platform::RegistryValue& value : *values) rows.push_back(ShownNameAndText(value));
  return rows;
}

bool IsEditableText(std::uint32_t valueType) { return valueType == type::String || valueType == type::ExpandString; }

std::pair<std::string, std::string> ShownNameAndText(const platform::RegistryValue& value) {
  std::string data = IsEditableText(value.type) ? UpToNul(value.text) : std::string();
  return {value.name.empty() ? " " : value.name, data.empty() ? " " : std::move(data)};
}

std::string ReadRegistryString(platform::Registry& registry, std::string_view rootName, std::string_view path,
                               std::string_view name, RegistryView view) {
  const auto value = registry.Read(RootKeyFromName(rootName), path, name, view);
  return value && value->type == type::String ? UpToNul(value->text) : std::string();
}

RegistryData DecodeRegistryValue(const platform::RegistryValue& value, platform::Shell& shell) {
  switch (value.type) {
    case type::String:
    case type::Link:
      return UpToNul(value.text);
    case type::ExpandString:
      return UpToNul(shell.ExpandEnvironment(UpToNul(value.text)));
    case type::MultiString: {
      // The list ends in two NULs; each string ends in one.
      std::vector<std::string> strings;
      std::string_view rest = value.text;
      while (!rest.empty() && rest.back() == '\0') rest.remove_suffix(1);
      while (!rest.empty()) {
        const std::size_t nul = rest.find('\0');
        strings.emplace_back(rest.substr(0, nul));
        rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
      }
      return strings;
    }
    case type::Number:
      if (value.bytes.size() == 4) return LittleEndian(value.bytes);
      break;
    case type::BigEndianNumber:
      if (value.bytes.size() == 4) return LittleEndian({value.bytes.rbegin(), value.bytes.rend()});
      break;
    default:
      break;
  }
  return value.bytes;
}

std::optional<RegistryData> ReadRegistryValue(platform::Registry& registry, platform::Shell& shell,
                                              std::uint32_t root, std::string_view path, std::string_view name) {
  const auto value = registry.Read(root, path, name);
  if (!value) return std::nullopt;
  return DecodeRegistryValue(*value, shell);
}

std::string TextOf(const std::optional<RegistryData>& data) {
  const std::string* text = data ? std::get_if<std::string>(&*data) : nullptr;
  return text ? *text : std::string();
}

std::optional<std::uint32_t> NumberOf(const std::optional<RegistryData>& data) {
  const std::uint32_t* number = data ? std::get_if<std::uint32_t>(&*data) : nullptr;
  return number ? std::optional(*number) : std::nullopt;
}

platform::RegistryWrite WriteRegistryString(platform::Registry& registry, const RegistryLocation& key,
                                            std::string_view name, std::string_view text, std::uint32_t type) {
  return registry.WriteString(key.root, key.path, name, text, key.view, type);
}

bool DeleteRegistryValue(platform::Registry& registry, const RegistryLocation& key, std::string_view name) {
  return registry.DeleteValue(key.root, key.path, name, key.view);
}

std::string GetSpecialFolderPath(platform::Shell& shell, platform::KnownFolder folder) {
  std::string path = shell.KnownFolderPath(folder);
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

}  // namespace startup
