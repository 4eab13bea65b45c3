#include "connections/tcp_text.h"

#include <algorithm>
#include <cstdio>

namespace connections {
namespace {

constexpr std::array<std::string_view, 13> kStateNames = {
    "UNKNOWN",   "CLOSED",     "LISTENING",  "SYN_SENT", "SYN_RCVD",  "ESTABLISHED", "FIN_WAIT1",
    "FIN_WAIT2", "CLOSE_WAIT", "CLOSING",    "LAST_ACK", "TIME_WAIT", "DELETE_TCB"};

// The first five groups zero and the sixth 0xffff: an IPv4 address seen
// through an IPv6 socket.
bool IsV4Mapped(const std::array<std::uint16_t, 8>& groups) {
  return std::all_of(groups.begin(), groups.begin() + 5, [](std::uint16_t g) { return g == 0; }) &&
         groups[5] == 0xFFFF;
}

}  // namespace

std::string FormatIPv4(const std::array<std::uint8_t, 4>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) text += '.';
    text += std::to_string(bytes[i]);
  }
  return text;
}

std::string FormatIPv6(const std::array<std::uint8_t, 16>& bytes) {
  std::array<std::uint16_t, 8> groups{};
  for (std::size_t i = 0; i < groups.size(); ++i)
    groups[i] = static_cast<std::uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
  if (IsV4Mapped(groups)) return "::ffff:" + FormatIPv4({bytes[12], bytes[13], bytes[14], bytes[15]});

  // The longest run of zero groups; a single zero group stays "0".
  std::size_t bestStart = groups.size(), bestLength = 0;
  for (std::size_t start = 0; start < groups.size();) {
    if (groups[start] != 0) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < groups.size() && groups[end] == 0) ++end;
    if (end - start > bestLength) {
      bestStart = start;
      bestLength = end - start;
    }
    start = end;
  }
  if (bestLength < 2) bestStart = groups.size();

  std::string text;
  for (std::size_t i = 0; i < groups.size();) {
    if (i == bestStart) {
      text += "::";
      i += bestLength;
      continue;
    }
    if (!text.empty() && text.back() != ':') text += ':';
    char group[5];
    std::snprintf(group, sizeof group, "%x", static_cast<unsigned>(groups[i]));
    text += group;
    ++i;
  }
  return text;
}

std::uint16_t PortNumber(const std::array<std::uint8_t, 2>& networkOrder) {
  return static_cast<std::uint16_t>(networkOrder[0] << 8 | networkOrder[1]);
}

std::string_view TcpStateName(std::uint32_t state) {
  return state < kStateNames.size() ? kStateNames[state] : std::string_view();
}

}  // namespace connections
