// The interface table with 64-bit counters and the loopback traffic that the
// network page measures.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/win32/win32_network.h"

namespace platform::win32 {
namespace {

constexpr std::uint32_t kLoopbackType = 24;

const InterfaceRow* Loopback(const std::vector<InterfaceRow>& rows) {
  const auto it = std::find_if(rows.begin(), rows.end(), [](const InterfaceRow& row) { return row.type == kLoopbackType; });
  return it == rows.end() ? nullptr : &*it;
}

// Sends `bytes` through a TCP connection on 127.0.0.1 and reads them back.
bool SendOverLoopback(std::size_t bytes) {
  WSADATA data{};
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
  bool sent = false;
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  if (listener != INVALID_SOCKET && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0 && listen(listener, 1) == 0) {
    SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      SOCKET server = accept(listener, nullptr, nullptr);
      std::vector<char> buffer(64 * 1024, 'q');
      std::size_t done = 0;
      while (done < bytes) {
        const int chunk = static_cast<int>(std::min(buffer.size(), bytes - done));
        const int out = send(client, buffer.data(), chunk, 0);
        if (out <= 0) break;
        int in = 0;
        while (in < out) {
          const int got = recv(server, buffer.data(), out - in, 0);
          if (got <= 0) break;
          in += got;
        }
        done += static_cast<std::size_t>(out);
      }
      sent = done >= bytes;
      closesocket(server);
    }
    closesocket(client);
  }
  if (listener != INVALID_SOCKET) closesocket(listener);
  WSACleanup();
  return sent;
}

TEST(Win32NetworkTest, TheTableListsTheLoopbackWithADescription) {
  Win32Network network;
  const auto rows = network.ReadInterfaceTable();
  ASSERT_TRUE(rows.has_value());
  ASSERT_FALSE(rows->empty());
  const InterfaceRow* loopback = Loopback(*rows);
  ASSERT_NE(loopback, nullptr);
  EXPECT_FALSE(loopback->description.empty());
}

TEST(Win32NetworkTest, LoopbackTrafficMovesItsCounters) {
  Win32Network network;
  const auto before = network.ReadInterfaceTable();
  ASSERT_TRUE(before && Loopback(*before));
  constexpr std::size_t kBytes = 4 * 1024 * 1024;
  ASSERT_TRUE(SendOverLoopback(kBytes));
  const auto after = network.ReadInterfaceTable();
  ASSERT_TRUE(after && Loopback(*after));
  const std::uint64_t received = Loopback(*after)->octetsReceived - Loopback(*before)->octetsReceived;
  if (received == 0 && Loopback(*after)->octetsReceived == 0)
    GTEST_SKIP() << "this Wine keeps no byte counters for the loopback interface";
  EXPECT_GE(received, kBytes);
}

}  // namespace
}  // namespace platform::win32
