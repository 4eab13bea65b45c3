#pragma once
// What a process holds: the modules loaded into it and the system's table of
// open handles, with the type and name of the objects behind them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/processes.h"

namespace platform {

// One entry of the system's handle table, at full width: on 64-bit Windows
// handle values and object addresses do not fit the old 16- and 32-bit fields.
struct SystemHandle {
  ProcessId processId = 0;
  std::uint16_t objectTypeNumber = 0;
  std::uint32_t flags = 0;  // the handle's attributes
  std::uint64_t handleValue = 0;
  std::uint64_t objectAddress = 0;
  std::uint32_t grantedAccess = 0;
};

// The object behind a handle.
struct HandleObject {
  std::string typeName;  // "Key", "File", "Event", ...
  std::string name;      // kernel name ("\REGISTRY\MACHINE\..."); "" when unnamed or not asked
};

// The handles of one process, opened for duplication while this object lives.
class HandleOwner {
 public:
  virtual ~HandleOwner() = default;
  // Duplicates the handle into this program and reads its object's type;
  // the name is read only when `wantsName` accepts the type, since a name
  // query can block on some types. Empty when the handle cannot be
  // duplicated (it was closed meanwhile, or access is refused).
  virtual std::optional<HandleObject> Inspect(std::uint64_t handleValue,
                                              const std::function<bool(std::string_view typeName)>& wantsName) = 0;
};

class ProcessObjects {
 public:
  virtual ~ProcessObjects() = default;
  // The paths of the process's modules in the system's order, the
  // executable first, as the system gives them (kernel forms included);
  // empty when the process cannot be read.
  virtual std::vector<std::string> ModulePaths(ProcessId id) = 0;
  // Every open handle of the system; empty when the table cannot be read.
  virtual std::vector<SystemHandle> HandleTable() = 0;
  // Null when the process cannot be opened to duplicate its handles.
  virtual std::unique_ptr<HandleOwner> OpenHandleOwner(ProcessId id) = 0;
};

}  // namespace platform
