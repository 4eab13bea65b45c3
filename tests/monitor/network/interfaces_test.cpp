// Reading the interface table into CInterfaces and the texts made from it.
#include "monitor/network/interfaces.h"

#include <gtest/gtest.h>

#include "monitor/network/network_page.h"
#include "platform/fake/fake_platform.h"

namespace monitor {
namespace {

// Builds a table row from its identity value and description. Sent is half of received, so one
// number lets a test check both counters.
platform::InterfaceRow Row(std::uint64_t luid, std::string description, std::uint64_t received = 0) {
  platform::InterfaceRow row;
  row.luid = luid;
  row.description = std::move(description);
  row.octetsReceived = received;
  row.octetsSent = received / 2;
  return row;
}

// Speeds are given in bits per second. Those under a megabit are shown in Kbit (56000 gives 56),
// and 10 Gbit stays in Mbit.
TEST(InterfaceTextsTest, SpeedTexts) {
  EXPECT_EQ(SpeedText(100000000), "100 Mbit / s.");
  EXPECT_EQ(SpeedText(56000), "56 Kbit / s.");
  EXPECT_EQ(SpeedText(10000000000ull), "10000 Mbit / s.") << "a 10 Gbit adapter does not wrap";
  EXPECT_EQ(SpeedText(0), "") << "a speed the system does not know is not shown as 0 Kbit";
}

// Address bytes become two-digit uppercase hex joined by hyphens. A type number with no name, such
// as 53, reads "Unknown".
TEST(InterfaceTextsTest, HardwareAddressAndTypes) {
  EXPECT_EQ(AdapterAddressText({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}), "00-1A-2B-3C-4D-5E");
  EXPECT_EQ(AdapterAddressText({}), "");
  EXPECT_EQ(InterfaceTypeName(24), "Loopback");
  EXPECT_EQ(InterfaceTypeName(71), "IEEE 802.11 wireless");
  EXPECT_EQ(InterfaceTypeName(53), "Unknown");
}

// Interfaces(n) copies the byte counters of the n-th row, counting from 1, into the helper: 2
// picks the row with 4096 received. Item also counts from 1 and gives nullptr past the end.
// Descriptions lose their outer spaces, and the one-letter "x" is replaced by "No Description".
TEST(CIpHelperTest, ReadsRowsAndTheChosenCounters) {
  platform::fake::FakeNetwork network;
  network.rows = {Row(1, "  Loopback Pseudo-Interface 1  ", 100), Row(2, "x", 4096)};
  CIpHelper helper(network);
  const CInterfaces interfaces = helper.Interfaces(2);
  ASSERT_EQ(interfaces.Count(), 2);
  EXPECT_EQ(interfaces.Item(1)->InterfaceDescription, "Loopback Pseudo-Interface 1");
  EXPECT_EQ(interfaces.Item(2)->InterfaceDescription, "No Description");
  EXPECT_EQ(helper.BytesReceived, 4096);
  EXPECT_EQ(helper.BytesSent, 2048);
  EXPECT_EQ(interfaces.Item(3), nullptr);

  helper.Interfaces(7);  // beyond the table: the counters keep their values
  EXPECT_EQ(helper.BytesReceived, 4096);
  network.rows.reset();
  EXPECT_EQ(helper.Interfaces(1).Count(), 0) << "no table, no interfaces";
}

// LocateAdapter takes a stored place, counting from 1, and an identity. It answers the interface's
// current place, or 0 when none is found.
TEST(LocateAdapterTest, FollowsIdentityAndFallsBackToTheIndex) {
  CInterfaces interfaces;
  platform::fake::FakeNetwork network;
  network.rows = {Row(7, "Ethernet"), Row(9, "Wireless")};
  interfaces = CIpHelper(network).Interfaces(1);
  EXPECT_EQ(LocateAdapter(interfaces, {2, ""}), 2) << "nothing known of its identity: the stored place";
  EXPECT_EQ(LocateAdapter(interfaces, {5, ""}), 0) << "an index beyond the table finds nothing";
  const std::string wireless = interfaces.Item(2)->Identity();
  // Putting VPN first moves Wireless from place 2 to place 3.
  network.rows->insert(network.rows->begin(), Row(3, "VPN"));
  interfaces = CIpHelper(network).Interfaces(1);
  EXPECT_EQ(LocateAdapter(interfaces, {2, wireless}), 3) << "a row inserted before it moves it";
  // Removing the last row removes Wireless itself.
  network.rows->pop_back();
  interfaces = CIpHelper(network).Interfaces(1);
  EXPECT_EQ(LocateAdapter(interfaces, {3, wireless}), 0) << "gone: no other interface is taken";
}

}  // namespace
}  // namespace monitor
