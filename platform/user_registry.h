#pragma once
// Values in the current user's part of the registry, outside the settings
// store: other programs' preferences the program hands a value to.
#include <string_view>

namespace platform {

class UserRegistry {
 public:
  virtual ~UserRegistry() = default;
  // Writes a string value into an existing key under HKEY_CURRENT_USER; a
  // missing key is not made, and nothing is written. False when nothing was.
  virtual bool WriteStringToExistingKey(std::string_view subKey, std::string_view name,
                                        std::string_view value) = 0;
};

}  // namespace platform
