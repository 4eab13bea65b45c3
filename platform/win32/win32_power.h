#pragma once
// Session end and power states through the token and shutdown calls.
#include "platform/power.h"

namespace platform::win32 {

class Win32Power final : public Power {
 public:
  bool EnableShutdownPrivilege() override;
  bool EndSession(SessionEnd how) override;
  bool Suspend(bool hibernate) override;
};

}  // namespace platform::win32
