#pragma once
// Policy values under the current user's
// Software\Microsoft\Windows\CurrentVersion\Policies\System key.
#include "platform/system_policy.h"

namespace platform::win32 {

class Win32SystemPolicy final : public SystemPolicy {
 public:
  std::optional<std::uint32_t> Read(std::string_view name) override;
  bool Write(std::string_view name, std::uint32_t value) override;
  bool Remove(std::string_view name) override;
};

}  // namespace platform::win32
