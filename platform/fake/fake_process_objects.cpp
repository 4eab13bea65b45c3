/*
 * Serves a scripted module list and handle table to code that inspects a process's handles.
 * OpenHandleOwner hands out a FakeHandleOwner that keeps a reference to this object, so it must
 * not outlive it. That owner searches handles afresh on each Inspect, so handles added after
 * opening are still found.
 */
#include "platform/fake/fake_process_objects.h"

#include <utility>

namespace platform::fake {
namespace {

class FakeHandleOwner final : public HandleOwner {
 public:
  FakeHandleOwner(FakeProcessObjects& objects, ProcessId id) : objects_(objects), id_(id) {}

  std::optional<HandleObject> Inspect(std::uint64_t handleValue,
                                      const std::function<bool(std::string_view)>& wantsName) override {
    for (const FakeHandle& handle : objects_.handles) {
      // The first handle matching both the process and the handle value decides the answer.
      if (handle.entry.processId != id_ || handle.entry.handleValue != handleValue) continue;
      if (!handle.object) return std::nullopt;
      HandleObject object{handle.object->typeName, {}};
      // The name is copied, and the type recorded in namedTypesAsked, only when the caller wants
      // this type's name; otherwise the name stays empty.
      if (wantsName(object.typeName)) {
        objects_.namedTypesAsked.push_back(object.typeName);
        object.name = handle.object->name;
      }
      return object;
    }
    return std::nullopt;
  }

 private:
  FakeProcessObjects& objects_;
  ProcessId id_;
};

}  // namespace

FakeHandle& FakeProcessObjects::AddHandle(ProcessId id, std::uint64_t handleValue, std::string typeName,
                                          std::string name) {
  FakeHandle handle;
  handle.entry.processId = id;
  handle.entry.handleValue = handleValue;
  handle.object = HandleObject{std::move(typeName), std::move(name)};
  // The reference points into handles, so a later AddHandle may move it.
  return handles.emplace_back(std::move(handle));
}

std::vector<std::string> FakeProcessObjects::ModulePaths(ProcessId id) {
  const CallGate::Call call(moduleGate);
  const auto it = modules.find(id);
  return it == modules.end() ? std::vector<std::string>{} : it->second;
}

std::vector<SystemHandle> FakeProcessObjects::HandleTable() {
  std::vector<SystemHandle> table;
  table.reserve(handles.size());
  for (const FakeHandle& handle : handles) table.push_back(handle.entry);
  return table;
}

std::unique_ptr<HandleOwner> FakeProcessObjects::OpenHandleOwner(ProcessId id) {
  // Recorded before the refusal check, so refused opens appear in opened too.
  opened.push_back(id);
  if (unopenable.contains(id)) return nullptr;
  return std::make_unique<FakeHandleOwner>(*this, id);
}

}  // namespace platform::fake
