#pragma once
// Services through the service control manager (advapi32).
#include "platform/services.h"

namespace platform::win32 {

class Win32Services final : public Services {
 public:
  std::vector<ServiceRecord> List() override;
  std::optional<ServiceRecord> Query(std::string_view name) override;
  ServiceReply Send(std::string_view name, ServiceCommand command) override;
  ServiceReply SetStartType(std::string_view name, ServiceStartType startType) override;
  ServiceReply Delete(std::string_view name) override;
};

}  // namespace platform::win32
