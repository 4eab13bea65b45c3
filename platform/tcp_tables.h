#pragma once
// The system's TCP connection tables, IPv4 and IPv6, with the process that
// owns each connection. A read is one question to the system with room for a
// given number of rows; the caller asks again with more room when the table
// has grown, so a table that changes between two questions is never lost.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/processes.h"

namespace platform {

enum class IpFamily { V4, V6 };

// One connection or listening port. Addresses and ports are kept as the
// bytes the table holds, in network byte order: an IPv4 address fills the
// first four bytes of its array.
struct TcpConnection {
  std::uint32_t state = 0;  // 1 (closed) to 12 (delete TCB)
  std::array<std::uint8_t, 16> localAddress{};
  std::array<std::uint8_t, 2> localPort{};
  std::array<std::uint8_t, 16> remoteAddress{};
  std::array<std::uint8_t, 2> remotePort{};
  ProcessId owningPid = 0;
};

enum class TcpReadStatus { Ok, TooSmall, Failed };

struct TcpTableRead {
  TcpReadStatus status = TcpReadStatus::Failed;
  // With TooSmall: how many rows the table had when it was asked.
  std::size_t rowsNeeded = 0;
  // With Ok: the rows in the system's (sorted) order.
  std::vector<TcpConnection> rows;
};

class TcpTables {
 public:
  virtual ~TcpTables() = default;
  // One read of the family's table, every state, with room for `capacity`
  // rows; TooSmall when the table has more rows than that.
  virtual TcpTableRead Read(IpFamily family, std::size_t capacity) = 0;
};

}  // namespace platform
