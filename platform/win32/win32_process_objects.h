#pragma once
// Modules through the tool-help snapshot; the handle table through the
// extended system query, whose entries keep handle values and object
// addresses at full width; objects through duplicates in this process.
#include "platform/process_objects.h"

namespace platform::win32 {

class Win32ProcessObjects final : public ProcessObjects {
 public:
  std::vector<std::string> ModulePaths(ProcessId id) override;
  std::vector<SystemHandle> HandleTable() override;
  std::unique_ptr<HandleOwner> OpenHandleOwner(ProcessId id) override;
};

}  // namespace platform::win32
