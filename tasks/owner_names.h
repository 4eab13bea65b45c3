#pragma once
// The user a process runs as, from its token: the account name of the
// token's user, looked up once per account since the lookup may ask a
// domain controller.
#include <map>
#include <string>

#include "platform/processes.h"

namespace tasks {

class OwnerNames {
 public:
  explicit OwnerNames(platform::Processes& processes) : processes_(processes) {}
  // "[System]" for the idle and the system process (IDs 0 and 4); else the
  // account name, empty when the token cannot be read.
  std::string GetProcessOwner(platform::ProcessId id);

 private:
  platform::Processes& processes_;
  std::map<std::string, std::string> bySid_;
};

}  // namespace tasks
