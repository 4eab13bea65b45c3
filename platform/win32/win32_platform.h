#pragma once
// The real Windows implementation of every platform family, one object each,
// handed to the programs as a Platform bundle.
#include <memory>

#include "platform/platform.h"

namespace platform::win32 {

class Win32Platform {
 public:
  Win32Platform();
  ~Win32Platform();
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // The bundle refers to this object's members and is valid while it lives.
  Platform AsPlatform();

 private:
  struct Families;
  std::unique_ptr<Families> families_;
};

}  // namespace platform::win32
