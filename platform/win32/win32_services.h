#pragma once
// Services through the service control manager (advapi32).
#include "platform/services.h"

namespace platform::win32 {

class Win32Services final : public Services {
 public:
  std::vector<ServiceRecord> List() override;
  std::optional<ServiceRecord> Query(std::string_view name) override;
  bool Send(std::string_view name, ServiceCommand command) override;
  bool SetStartType(std::string_view name, ServiceStartType startType) override;
  bool Delete(std::string_view name) override;
};

}  // namespace platform::win32
