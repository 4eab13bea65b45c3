// The interface table with 64-bit counters, the addresses found by the
// table's index, and the loopback traffic that the network page measures.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/win32/win32_network.h"
#include "support/loopback.h"

namespace platform::win32 {
namespace {

using quillon_test::SendOverLoopback;

constexpr std::uint32_t kLoopbackType = 24;

const InterfaceRow* Loopback(const std::vector<InterfaceRow>& rows) {
  const auto it = std::find_if(rows.begin(), rows.end(), [](const InterfaceRow& row) { return row.type == kLoopbackType; });
  return it == rows.end() ? nullptr : &*it;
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

TEST(Win32NetworkTest, TheLoopbackHasItsAddressUnderItsTableIndex) {
  Win32Network network;
  const auto rows = network.ReadInterfaceTable();
  ASSERT_TRUE(rows && Loopback(*rows));
  const std::vector<AdapterAddresses> adapters = network.ReadAdapters();
  const auto found = std::find_if(adapters.begin(), adapters.end(), [&](const AdapterAddresses& adapter) {
    return adapter.index == Loopback(*rows)->index;
  });
  ASSERT_NE(found, adapters.end()) << "no address record for the loopback's index " << Loopback(*rows)->index;
  EXPECT_EQ(found->ipAddress, "127.0.0.1");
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
