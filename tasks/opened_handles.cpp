#include "tasks/opened_handles.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "common/ascii.h"
#include "common/debug_log.h"
#include "common/text_edit.h"

namespace tasks {
namespace {

constexpr std::string_view kKeyType = "Key";

struct RootName {
  std::string_view kernel;
  std::string_view shown;
};
// In this order: a longer kernel root must be translated before a shorter
// one that begins it.
constexpr std::array<RootName, 4> kRoots = {{
    {"\\REGISTRY\\MACHINE\\SYSTEM\\CURRENTCONTROLSET\\HARDWARE PROFILES\\CURRENT", "HKEY_CURRENT_CONFIG"},
    {"\\REGISTRY\\MACHINE\\SOFTWARE\\CLASSES", "HKEY_CLASSES_ROOT"},
    {"\\REGISTRY\\USER", "HKEY_USERS"},
    {"\\REGISTRY\\MACHINE", "HKEY_LOCAL_MACHINE"},
}};

const std::string kNothing;

// The kernel roots the registry editor has a name for.
constexpr std::array<RootName, 2> kEditorRoots = {{
    {"\\REGISTRY\\MACHINE", "HKEY_LOCAL_MACHINE"},
    {"\\REGISTRY\\USER", "HKEY_USERS"},
}};

}  // namespace

clsOpenedHandles::clsOpenedHandles(platform::Processes& processes, platform::ProcessObjects& objects)
    : objects_(objects) {
  // Without the privilege only the user's own processes' handles are listed.
  common::Traced(processes.EnableDebugPrivilege(), "enabling the debug privilege");
}

std::string clsOpenedHandles::GetKeyName(std::string kernelPath) {
  for (const RootName& root : kRoots) common::ReplaceAll(kernelPath, root.kernel, root.shown);
  return kernelPath;
}

std::string EditorKeyName(std::string_view shownKey) {
  const std::string_view key = common::TrimBlanks(shownKey);
  if (common::StartsWithIgnoringCase(key, "HKEY_")) return std::string(key);
  for (const RootName& root : kEditorRoots) {
    if (!common::StartsWithIgnoringCase(key, root.kernel)) continue;
    const std::string_view rest = key.substr(root.kernel.size());
    // The root itself, or a key under it; not a root that only begins alike.
    if (rest.empty() || rest.front() == '\\') return std::string(root.shown) + std::string(rest);
  }
  return {};
}

void clsOpenedHandles::Refresh(platform::ProcessId id) {
  records_.clear();
  std::unique_ptr<platform::HandleOwner> owner;
  bool opened = false;
  for (const platform::SystemHandle& entry : objects_.HandleTable()) {
    if (entry.processId != id) continue;
    OpenHandleRecord& record = records_.emplace_back(OpenHandleRecord{entry, {}, {}});
    // One opening for all of the process's handles; a process that cannot
    // be opened leaves its entries without names.
    if (!opened) {
      owner = objects_.OpenHandleOwner(id);
      opened = true;
    }
    if (!owner) continue;
    const auto object =
        owner->Inspect(entry.handleValue, [](std::string_view typeName) { return typeName == kKeyType; });
    if (!object) continue;
    record.typeName = object->typeName;
    record.objectName = record.typeName == kKeyType ? GetKeyName(object->name) : object->name;
  }
}

const OpenHandleRecord* clsOpenedHandles::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &records_[static_cast<std::size_t>(index)];
}

platform::ProcessId clsOpenedHandles::GetProcessID(int index) const {
  const OpenHandleRecord* record = At(index);
  return record ? record->entry.processId : 0;
}

const std::string& clsOpenedHandles::GetObjectName(int index) const {
  const OpenHandleRecord* record = At(index);
  return record ? record->objectName : kNothing;
}

const std::string& clsOpenedHandles::GetNameInformation(int index) const {
  const OpenHandleRecord* record = At(index);
  return record ? record->typeName : kNothing;
}

}  // namespace tasks
