#pragma once
// The network interface table as the page uses it: CInterface, one row with
// its figures; CInterfaces, the rows in table order (1-based); CIpHelper,
// which reads the table and keeps the chosen interface's byte counters.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/network.h"

namespace monitor {

struct CInterface {
  std::string InterfaceName;
  std::uint64_t Luid = 0;
  std::uint32_t InterfaceIndex = 0;
  std::uint32_t InterfaceType = 0;
  std::uint32_t MaximumTransmissionUnit = 0;
  std::uint64_t Speed = 0;  // bits per second
  std::string AdapterAddress;
  std::vector<std::uint8_t> PhysicalAddress;
  std::uint32_t AdminStatus = 0;
  std::uint32_t OperationalStatus = 0;
  std::uint64_t LastChange = 0;
  std::uint64_t OctetsReceived = 0;
  std::uint64_t UnicastPacketsReceived = 0;
  std::uint64_t NonunicastPacketsReceived = 0;
  std::uint64_t DiscardedIncomingPackets = 0;
  std::uint64_t IncomingErrors = 0;
  std::uint64_t UnknownProtocolPackets = 0;
  std::uint64_t OctetsSent = 0;
  std::uint64_t UnicastPacketsSent = 0;
  std::uint64_t NonunicastPacketsSent = 0;
  std::uint64_t DiscardedOutgoingPackets = 0;
  std::uint64_t OutgoingErrors = 0;
  std::uint64_t OutputQueueLength = 0;
  std::string InterfaceDescription;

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
std::string InterfaceTypeName(std::uint32_t type);
// "100 Mbit / s." or, below half a megabit, "56 Kbit / s.".
std::string SpeedText(std::uint64_t bitsPerSecond);

}  // namespace monitor
