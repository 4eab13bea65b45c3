#pragma once
// The management service through its COM interfaces. A connection initialises
// COM (apartment-threaded) on the thread that makes it and must be used and
// destroyed on that thread.
#include "platform/wmi.h"

namespace platform::win32 {

class Win32Wmi final : public Wmi {
 public:
  std::unique_ptr<WmiConnection> Connect(std::string_view namespacePath) override;
};

}  // namespace platform::win32
