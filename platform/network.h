#pragma once
// The system's network interface table and the adapters' addresses, as
// portable records. Counters and speed are 64-bit: the reader takes the
// widest figures the system offers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One row of the interface table.
struct InterfaceRow {
  std::string name;         // the system's internal name (shown nowhere)
  std::uint64_t luid = 0;   // stays with the interface while the table changes; 0 when unknown
  std::uint32_t index = 0;
  std::uint32_t type = 0;   // IANA interface type
  std::uint32_t mtu = 0;
  std::uint64_t speed = 0;  // bits per second
  std::vector<std::uint8_t> physicalAddress;
  std::uint32_t adminStatus = 0;
  std::uint32_t operationalStatus = 0;
  // Up and passing traffic; the two tables number their states differently.
  bool up = false;
  std::uint64_t lastChange = 0;
  std::uint64_t octetsReceived = 0;
  std::uint64_t unicastPacketsReceived = 0;
  std::uint64_t nonunicastPacketsReceived = 0;
  std::uint64_t discardedIncoming = 0;
  std::uint64_t incomingErrors = 0;
  std::uint64_t unknownProtocols = 0;
  std::uint64_t octetsSent = 0;
  std::uint64_t unicastPacketsSent = 0;
  std::uint64_t nonunicastPacketsSent = 0;
  std::uint64_t discardedOutgoing = 0;
  std::uint64_t outgoingErrors = 0;
  std::uint64_t outputQueueLength = 0;
  std::string description;  // as the system gives it, UTF-8
};

// The addresses of one interface (the loopback too), found by its index in
// the interface table.
struct AdapterAddresses {
  std::uint32_t index = 0;
  std::string ipAddress;  // the first IPv4 address, dotted
  std::string gateway;    // the first IPv4 gateway, dotted
};

class Network {
 public:
  virtual ~Network() = default;
  // The whole table in the system's order; empty when the system has none
  // or cannot say.
  virtual std::optional<std::vector<InterfaceRow>> ReadInterfaceTable() = 0;
  virtual std::vector<AdapterAddresses> ReadAdapters() = 0;
};

}  // namespace platform
