#pragma once
// The registry beyond the settings store: the values and subkeys of any key,
// one value, writing a string and deleting a value. On 64-bit Windows a key
// can be read in the 32-bit programs' view too.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The predefined roots, as Windows numbers them.
namespace registry_root {
constexpr std::uint32_t ClassesRoot = 0x80000000;
constexpr std::uint32_t CurrentUser = 0x80000001;
constexpr std::uint32_t LocalMachine = 0x80000002;
}  // namespace registry_root

// The value types, as Windows numbers them.
namespace registry_type {
constexpr std::uint32_t String = 1;
constexpr std::uint32_t ExpandString = 2;
constexpr std::uint32_t Binary = 3;
constexpr std::uint32_t Number = 4;
constexpr std::uint32_t BigEndianNumber = 5;
constexpr std::uint32_t Link = 6;
constexpr std::uint32_t MultiString = 7;
}  // namespace registry_type

// The native view of the machine, or the 32-bit programs' view of it (the
// same on 32-bit Windows).
enum class RegistryView { Native, Wow32 };

struct RegistryValue {
  std::string name;
  std::uint32_t type = 0;
  // The data of the string types (1, 2, 6, 7) as text, whole: embedded and
  // final NULs stay. Empty for other types.
  std::string text;
  // The data of every other type, as stored.
  std::vector<std::uint8_t> bytes;
};

enum class RegistryWrite { Written = 0, KeyNotOpened = 1, ValueNotWritten = 2 };

class Registry {
 public:
  virtual ~Registry() = default;
  // Every value of the key, whatever its length; none when the key cannot
  // be opened.
  virtual std::optional<std::vector<RegistryValue>> Values(std::uint32_t root, std::string_view path,
                                                           RegistryView view = RegistryView::Native) = 0;
  virtual std::optional<std::vector<std::string>> Subkeys(std::uint32_t root, std::string_view path,
                                                          RegistryView view = RegistryView::Native) = 0;
  // One value; none when the key or the value is missing.
  virtual std::optional<RegistryValue> Read(std::uint32_t root, std::string_view path, std::string_view name,
                                            RegistryView view = RegistryView::Native) = 0;
  // Makes the key and its parents exist; false when it cannot be made or
  // written to.
  [[nodiscard]] virtual bool CreateKey(std::uint32_t root, std::string_view path, RegistryView view = RegistryView::Native) = 0;
  // Sets a string value in an existing key: a plain string, or an
  // expandable one when `type` says so.
  virtual RegistryWrite WriteString(std::uint32_t root, std::string_view path, std::string_view name,
                                    std::string_view text, RegistryView view = RegistryView::Native,
                                    std::uint32_t type = registry_type::String) = 0;
  [[nodiscard]] virtual bool DeleteValue(std::uint32_t root, std::string_view path, std::string_view name,
                           RegistryView view = RegistryView::Native) = 0;
  // The machine has a separate 32-bit view (64-bit Windows).
  [[nodiscard]] virtual bool HasWow32View() = 0;
};

}  // namespace platform
