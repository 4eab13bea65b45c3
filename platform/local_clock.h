#pragma once
// The local date and time as the user's long formats write them.
#include <string>

namespace platform {

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual std::string LongDateNow() = 0;  // "Tuesday, 3 March 2026"
  virtual std::string LongTimeNow() = 0;  // "21:57:03"
};

}  // namespace platform
