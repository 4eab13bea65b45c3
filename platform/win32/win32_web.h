#pragma once
// Small web answers through WinINet, read into memory.
#include "platform/web.h"

namespace platform::win32 {

class Win32Web final : public Web {
 public:
  bool IsOnline() override;
  std::optional<std::string> Fetch(std::string_view address, std::size_t limitBytes,
                                   std::stop_token stop = {}) override;
};

}  // namespace platform::win32
