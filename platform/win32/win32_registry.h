#pragma once
// The registry through advapi32; text crosses as UTF-16.
#include "platform/registry.h"

namespace platform::win32 {

class Win32Registry final : public Registry {
 public:
  std::optional<std::vector<RegistryValue>> Values(std::uint32_t root, std::string_view path,
                                                   RegistryView view) override;
  std::optional<std::vector<std::string>> Subkeys(std::uint32_t root, std::string_view path,
                                                  RegistryView view) override;
  std::optional<RegistryValue> Read(std::uint32_t root, std::string_view path, std::string_view name,
                                    RegistryView view) override;
  bool CreateKey(std::uint32_t root, std::string_view path, RegistryView view) override;
  RegistryWrite WriteString(std::uint32_t root, std::string_view path, std::string_view name, std::string_view text,
                            RegistryView view, std::uint32_t type) override;
  bool DeleteValue(std::uint32_t root, std::string_view path, std::string_view name, RegistryView view) override;
  bool HasWow32View() override;
};

}  // namespace platform::win32
