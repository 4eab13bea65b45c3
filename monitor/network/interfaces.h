#pragma once
// The network interface table as the page uses it: CInterface, one row with
// its figures; CInterfaces, the rows in table order (1-based); CIpHelper,
// which reads the table and keeps the chosen interface's byte counters.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/network.h"

namespace monitor {

// One row of the table: the system's figures as read, and the texts the
// page shows for it.
struct CInterface {
  platform::InterfaceRow Row;
  std::string AdapterAddress;        // the hardware address as text
  std::string InterfaceDescription;  // trimmed; "No Description" when it has none

  // What names this interface while others come and go: its LUID where the
  // system gives one, else its description.
  std::string Identity() const;
};

class CInterfaces {
 public:
  CInterface& Add(CInterface item);
  // 1-based; null outside 1..Count().
  const CInterface* Item(int index) const;
  int Count() const { return static_cast<int>(items_.size()); }
  void Remove(int index);
  // The 1-based place of the interface with this identity, 0 when none has it.
  int Find(const std::string& identity) const;
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<CInterface> items_;
};

class CIpHelper {
 public:
  explicit CIpHelper(platform::Network& network) : network_(network) {}
  // Reads the table again; the byte counters follow interface `chosen`
  // (1-based) when the table has it and keep their values otherwise.
  CInterfaces Interfaces(int chosen);
  double BytesReceived = 0;
  double BytesSent = 0;

 private:
  platform::Network& network_;
};

// Two upper-case hexadecimal digits per byte joined by "-"; empty for none.
std::string AdapterAddressText(const std::vector<std::uint8_t>& bytes);
// The IANA type of the software loopback.
inline constexpr std::uint32_t kLoopbackType = 24;
std::string InterfaceTypeName(std::uint32_t type);
// "100 Mbit / s." or, below half a megabit, "56 Kbit / s.".
std::string SpeedText(std::uint64_t bitsPerSecond);  // empty when the speed is unknown (0)

}  // namespace monitor
