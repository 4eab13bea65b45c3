#pragma once
// How the connection list writes what the TCP tables hold: addresses, ports
// and connection states.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace connections {

// The four bytes as they lie in memory, each in decimal, joined by ".".
std::string FormatIPv4(const std::array<std::uint8_t, 4>& bytes);

// The standard compressed form (RFC 5952): lower-case groups without leading
// zeros, the longest run of two or more zero groups (the first of equal
// runs) written "::", and an IPv4-mapped address ending in dotted decimal.
std::string FormatIPv6(const std::array<std::uint8_t, 16>& bytes);

// A port from its two bytes in network byte order.
std::uint16_t PortNumber(const std::array<std::uint8_t, 2>& networkOrder);

// "UNKNOWN" for 0, "CLOSED" for 1 ... "DELETE_TCB" for 12; "" for any other.
std::string_view TcpStateName(std::uint32_t state);

}  // namespace connections
