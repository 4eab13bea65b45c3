// Addresses, ports and states as the connection list writes them.
#include <gtest/gtest.h>

#include "connections/tcp_text.h"

namespace connections {
namespace {

// FormatIPv4 writes the four bytes in array order with no byte swap: {192, 168, 255, 10} reads
// back as 192.168.255.10.
TEST(TcpTextTest, IPv4AddressesAreTheBytesAsTheyLieInMemory) {
  EXPECT_EQ(FormatIPv4({127, 0, 0, 1}), "127.0.0.1");
  EXPECT_EQ(FormatIPv4({0, 0, 0, 0}), "0.0.0.0");
  EXPECT_EQ(FormatIPv4({192, 168, 255, 10}), "192.168.255.10");
}

// The first byte is the high one: {0x1F, 0x90} gives 0x1F * 256 + 0x90 = 7936 + 144 = 8080, and
// {0xFF, 0xFF} reaches 65535 without wrapping.
TEST(TcpTextTest, PortsAreReadInNetworkByteOrder) {
  const struct {
    std::array<std::uint8_t, 2> bytes;
    std::uint16_t port;
  } cases[] = {{{0x00, 0x50}, 80}, {{0x00, 0x87}, 135}, {{0x1F, 0x90}, 8080}, {{0xFF, 0xFF}, 65535}, {{0, 0}, 0}};
  // The streamed bytes name the failing case in the message.
  for (const auto& c : cases)
    EXPECT_EQ(PortNumber(c.bytes), c.port) << int(c.bytes[0]) << " " << int(c.bytes[1]);
}

// Values 1 to 12 map one to one, 0 is UNKNOWN, and anything beyond, up to the largest 32-bit
// value, gets an empty name rather than an error.
TEST(TcpTextTest, EveryStateHasItsNameAndOthersNone) {
  const std::pair<std::uint32_t, std::string_view> cases[] = {
      {0, "UNKNOWN"},    {1, "CLOSED"},      {2, "LISTENING"}, {3, "SYN_SENT"},  {4, "SYN_RCVD"},
      {5, "ESTABLISHED"}, {6, "FIN_WAIT1"},  {7, "FIN_WAIT2"}, {8, "CLOSE_WAIT"}, {9, "CLOSING"},
      {10, "LAST_ACK"},   {11, "TIME_WAIT"}, {12, "DELETE_TCB"}, {13, ""},       {0xFFFFFFFFu, ""}};
  for (const auto& [state, name] : cases) EXPECT_EQ(TcpStateName(state), name) << state;
}

// Groups as written in an address, into the 16 bytes the table holds.
std::array<std::uint8_t, 16> Bytes(std::array<std::uint16_t, 8> groups) {
  std::array<std::uint8_t, 16> bytes{};
  // Each group splits high byte first, so group 0x0DB8 fills bytes 0x0D then 0xB8, the order in
  // which the table holds the address.
  for (std::size_t i = 0; i < groups.size(); ++i) {
    bytes[2 * i] = static_cast<std::uint8_t>(groups[i] >> 8);
    bytes[2 * i + 1] = static_cast<std::uint8_t>(groups[i] & 0xFF);
  }
  return bytes;
}

// Only a run of two or more zero groups becomes "::", the longest run wins and the first among
// equal ones, hex is lowercase without leading zeros, and only the ::ffff: prefix earns a dotted
// IPv4 tail.
TEST(TcpTextTest, IPv6AddressesTakeTheStandardCompressedForm) {
  const struct {
    std::array<std::uint16_t, 8> groups;
    const char* text;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 1}, "::1"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, "::"},
      {{0, 0, 0, 0, 0, 0xFFFF, 0x7F00, 0x0001}, "::ffff:127.0.0.1"},
      {{0x2001, 0x0DB8, 0, 0, 0, 0, 0, 1}, "2001:db8::1"},
      {{0xFE80, 0, 0, 0, 0x0202, 0xB3FF, 0xFE1E, 0x8329}, "fe80::202:b3ff:fe1e:8329"},
      {{0x2001, 0x0DB8, 0, 0, 1, 0, 0, 1}, "2001:db8::1:0:0:1"},     // the first of equal runs
      {{0x2001, 0, 0, 1, 0, 0, 0, 1}, "2001:0:0:1::1"},              // the longest run
      {{0x2001, 0x0DB8, 0, 1, 1, 1, 1, 1}, "2001:db8:0:1:1:1:1:1"},  // one zero group stays
      {{0x2001, 0x0DB8, 0, 0, 0, 0, 0, 0}, "2001:db8::"},
      {{0xABCD, 0x00EF, 1, 2, 3, 4, 5, 6}, "abcd:ef:1:2:3:4:5:6"},
      {{0, 0, 0, 0, 0, 0, 0x7F00, 0x0001}, "::7f00:1"},  // not mapped: no dotted tail
  };
  for (const auto& c : cases) EXPECT_EQ(FormatIPv6(Bytes(c.groups)), c.text);
}

}  // namespace
}  // namespace connections
