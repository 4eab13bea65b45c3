/*
 * Pushes a given number of bytes through a TCP connection that the function opens to itself on
 * 127.0.0.1. Each sent chunk is read back on the accepting side before the next one goes out, and
 * the result tells whether all bytes were sent.
 */
#include "support/loopback.h"

#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <vector>

namespace quillon_test {

bool SendOverLoopback(std::size_t bytes) {
  WSADATA data{};
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
  bool sent = false;
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  // Binding to port 0 lets the system choose a free port; getsockname reads it back into address
  // for connect.
  if (listener != INVALID_SOCKET && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0 && listen(listener, 1) == 0) {
    SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      SOCKET server = accept(listener, nullptr, nullptr);
      std::vector<char> buffer(64 * 1024, 'q');
      std::size_t done = 0;
      // Chunks are at most 64 KiB, so 100000 bytes go as 65536 and then 34464. Draining each chunk
      // before the next keeps send from stalling on full buffers.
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

}  // namespace quillon_test
