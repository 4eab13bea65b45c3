#pragma once
// The settings store in the current user's registry, where earlier
// installations kept their settings: one REG_SZ value per key under
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>\<section>.
#include "platform/settings_store.h"

namespace platform::win32 {

class RegistrySettingsStore final : public SettingsStore {
 public:
  std::optional<std::string> Read(std::string_view application, std::string_view section,
                                  std::string_view key) override;
  bool Write(std::string_view application, std::string_view section, std::string_view key,
             std::string_view value) override;
  bool DeleteKey(std::string_view application, std::string_view section, std::string_view key) override;
  bool DeleteSection(std::string_view application, std::string_view section) override;

  std::optional<std::string> ReadRunValue(std::string_view name) override;
  bool WriteRunValue(std::string_view name, std::string_view command) override;
  bool DeleteRunValue(std::string_view name) override;
};

}  // namespace platform::win32
