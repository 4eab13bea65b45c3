#include "tasks/owner_names.h"

namespace tasks {

std::string OwnerNames::GetProcessOwner(platform::ProcessId id) {
  if (id == 0 || id == 4) return "[System]";
  const std::string sid = processes_.OwnerSid(id);
  if (sid.empty()) return {};
  auto it = bySid_.find(sid);
  if (it == bySid_.end()) it = bySid_.emplace(sid, processes_.AccountName(sid)).first;
  return it->second;
}

}  // namespace tasks
