#pragma once
// Values under HKEY_CURRENT_USER through the registry functions.
#include "platform/user_registry.h"

namespace platform::win32 {

class Win32UserRegistry final : public UserRegistry {
 public:
  bool WriteStringToExistingKey(std::string_view subKey, std::string_view name, std::string_view value) override;
};

}  // namespace platform::win32
