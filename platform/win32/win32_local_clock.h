#pragma once
// GetDateFormatEx and GetTimeFormatEx in the user's locale.
#include "platform/local_clock.h"

namespace platform::win32 {

class Win32LocalClock final : public LocalClock {
 public:
  std::string LongDateNow() override;
  std::string LongTimeNow() override;
};

}  // namespace platform::win32
