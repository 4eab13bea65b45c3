#pragma once
// The current user's system policy values: 32-bit numbers under
//   HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Policies\System
// such as "DisableTaskMgr", which keeps the Windows Task Manager from opening.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

class SystemPolicy {
 public:
  virtual ~SystemPolicy() = default;
  // Empty when the value (or its key) does not exist or is not a number.
  virtual std::optional<std::uint32_t> Read(std::string_view name) = 0;
  // Creates the key when needed. False when the value could not be written.
  [[nodiscard]] virtual bool Write(std::string_view name, std::uint32_t value) = 0;
  // True when the value is gone afterwards (also when it never existed).
  [[nodiscard]] virtual bool Remove(std::string_view name) = 0;
};

}  // namespace platform
