#pragma once
// The interface table with 64-bit counters (GetIfTable2, falling back to the
// 32-bit GetIfTable where it is missing) and the adapters' IPv4 addresses.
#include "platform/network.h"

namespace platform::win32 {

class Win32Network final : public Network {
 public:
  std::optional<std::vector<InterfaceRow>> ReadInterfaceTable() override;
  std::vector<AdapterAddresses> ReadAdapters() override;
};

}  // namespace platform::win32
