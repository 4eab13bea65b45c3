#pragma once
// Rows of the scripted machine's TCP table, as the connection tests build it.
#include <cstdint>

#include "platform/processes.h"
#include "platform/tcp_tables.h"

namespace test_support {

// A loopback port that `pid` listens on.
inline platform::TcpConnection Listening(std::uint16_t port, platform::ProcessId pid) {
  platform::TcpConnection row;
  row.localAddress = {127, 0, 0, 1};
  row.localPort = {static_cast<std::uint8_t>(port >> 8), static_cast<std::uint8_t>(port & 0xFF)};
  row.state = 2;
  row.owningPid = pid;
  return row;
}

}  // namespace test_support
