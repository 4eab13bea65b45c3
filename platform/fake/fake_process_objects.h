#pragma once
// Scripted modules and handles: tests give each process its module paths and
// the system its handle table, and read back which processes were opened and
// which objects were asked for their names.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/fake/call_gate.h"
#include "platform/process_objects.h"

namespace platform::fake {

struct FakeHandle {
  SystemHandle entry;
  // Empty: the handle cannot be duplicated.
  std::optional<HandleObject> object;
};

class FakeProcessObjects final : public ProcessObjects {
 public:
  std::map<ProcessId, std::vector<std::string>> modules;
  std::vector<FakeHandle> handles;  // in table order
  std::set<ProcessId> unopenable;

  std::vector<ProcessId> opened;            // every process opened for its handles
  std::vector<std::string> namedTypesAsked;  // the type of every object asked for its name

  // A handle of `id` whose object has that type and name; answers it for the test to adjust.
  FakeHandle& AddHandle(ProcessId id, std::uint64_t handleValue, std::string typeName, std::string name = {});

  std::vector<std::string> ModulePaths(ProcessId id) override;
  std::vector<SystemHandle> HandleTable() override;
  std::unique_ptr<HandleOwner> OpenHandleOwner(ProcessId id) override;

  // Held, a module listing waits at it, as one whose files sit on a far share.
  // Declared last, so that it outlives nothing a call uses (CallGate::Call).
  CallGate moduleGate;
};

}  // namespace platform::fake
