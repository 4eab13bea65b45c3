// The network page inside the main window: the list at start, the tick on
// Timer3 with the user's separators, a choice, and the remembered interface.
#include <gtest/gtest.h>

#include "tests/main_window/fixture.h"

namespace {

// Tests the network page of the main window against a scripted machine with two interfaces,
// Loopback and Ethernet, and a stored choice of "2". Each test calls Start, then checks captions,
// the Timer3 tick, a change of choice or a restart. NetworkTick grows the Ethernet row's counters,
// moves the system tick count by 2000 and fires Timer3 once, so a rate is that growth over two
// seconds. Stored reads and writes the settings under the program's key, before a start and after
// an exit.
platform::InterfaceRow Row(std::uint64_t luid, std::string description, std::uint32_t type) {
  platform::InterfaceRow row;
  row.luid = luid;
  // The index equals the LUID, so the stored "2" names Ethernet and not a list position.
  row.index = static_cast<std::uint32_t>(luid);
  row.description = std::move(description);
  row.type = type;
  row.speed = 100000000;
  // The last byte is the LUID, which is why Ethernet shows "00-1A-2B-3C-4D-02".
  row.physicalAddress = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, static_cast<std::uint8_t>(luid)};
  row.octetsReceived = 1000000;
  row.octetsSent = 500000;
  return row;
}

class Form5NetworkTest : public Form5Fixture {
 protected:
  // Writing through this reference seeds a setting before Start reads it; reading it after
  // ExitProgram shows what was written.
  std::string& Stored(const char* key) { return machine.settings.values[{"Tarvel", "Quillon Manager", key}]; }
  Form5NetworkTest() {
    machine.network.rows = std::vector<platform::InterfaceRow>{Row(1, "Loopback", 24), Row(2, "Ethernet", 6)};
    machine.network.adapters = {{1, "127.0.0.1", ""}, {2, "192.168.1.20", "192.168.1.1"}};
    machine.os.separators = common::NumberSeparators{".", ","};
    // With this entry Ethernet opens as list entry 1 and not as the first row.
    Stored("Cur_Index_Adapter") = "2";
  }
  void NetworkTick(std::uint64_t receivedMore, std::uint64_t sentMore) {
    // Only Ethernet, row 1, the interface chosen at start, gets new traffic.
    platform::InterfaceRow& row = (*machine.network.rows)[1];
    row.octetsReceived += receivedMore;
    row.octetsSent += sentMore;
    // The 2000 ticks match Timer3's 2000 ms interval, so each tick measures exactly two seconds.
    machine.system.tickCount += 2000;
    // Moves the clock to Timer3's due time so that it fires once per call.
    backend.Advance(backend.DueTime(form->Timer3) - backend.Now());
  }
};

TEST_F(Form5NetworkTest, StartListsTheInterfacesAndShowsTheStoredOne) {
  app::Form5& f = Start();
  ASSERT_EQ(f.Network.Combo5.ListCount(), 2);
  EXPECT_EQ(f.Network.Combo5.ListIndex(), 1);
  EXPECT_EQ(f.Network.Label47.Caption(), "Ethernet");
  EXPECT_EQ(f.Network.Label30[2].Caption(), "100 Mbit / s.");
  EXPECT_EQ(f.Network.Label45.Caption(), "00-1A-2B-3C-4D-02");
  EXPECT_EQ(f.Network.Label43.Caption(), "192.168.1.20");
  EXPECT_EQ(f.Network.Label42.Caption(), "192.168.1.1");
  EXPECT_EQ(f.Timer3.Interval(), 2000);
}

TEST_F(Form5NetworkTest, TheTickShowsRatesWithTheUsersSeparatorAndThePageItsPeaks) {
  app::Form5& f = Start();
  // The zero tick comes first; the rates below come from the second tick's growth. Download: 1536
  // KB over 2 s is 768 KB/s, or 786432 B/s × 8 / 1000 = 6291 Kbps. Upload: 3 MB over 2 s is 1536
  // KB/s, shown as "1.536" with the user's "." grouping the thousands.
  NetworkTick(0, 0);
  NetworkTick(1536 * 1024, 3 * 1024 * 1024);
  EXPECT_EQ(f.Network.Label48.Caption(), "768 KB/s");
  EXPECT_EQ(f.Network.Label54.Caption(), "6.291 Kbps");
  EXPECT_EQ(f.Network.Label30[4].Caption(), "1.536 KB/s");
  EXPECT_EQ(f.Histories.DownloadHistory.At(0), 768);

  // Button 11 opens Frame1[6], whose peak labels repeat the rates just measured.
  backend.Click(f.ButtonsLbl[11]);
  EXPECT_TRUE(f.Frame1[6].Visible());
  EXPECT_EQ(f.Network.Label50.Caption(), "768 KB/s");
  EXPECT_EQ(f.Network.Label52.Caption(), "6.291 Kbps");
  EXPECT_EQ(f.Network.Label21[10].Caption(), "1.536") << "the graph's scale is the larger visible maximum";
}

TEST_F(Form5NetworkTest, ChoosingAnotherInterfaceEmptiesGraphsAndPeaks) {
  app::Form5& f = Start();
  NetworkTick(0, 0);
  NetworkTick(1536 * 1024, 0);
  ASSERT_GT(f.Network.Meter().PeakDownload, 0);
  // Changing the choice clears the peaks and the history, so only the new interface's traffic
  // counts.
  f.Network.Combo5.SetListIndex(0);
  EXPECT_EQ(f.Network.Meter().PeakDownload, 0);
  EXPECT_EQ(f.Histories.DownloadHistory.At(1), 0);
  EXPECT_EQ(f.Network.Label47.Caption(), "Loopback");
  EXPECT_EQ(f.Network.Label43.Caption(), "127.0.0.1") << "the loopback has its address too";
  EXPECT_EQ(f.Network.Label42.Caption(), "");
  // With the address records gone, choosing Ethernet again leaves its address captions empty.
  machine.network.adapters.clear();
  f.Network.Combo5.SetListIndex(1);
  EXPECT_EQ(f.Network.Label43.Caption(), "") << "no address record: empty addresses";
}

TEST_F(Form5NetworkTest, TheChoiceSurvivesAnInterfaceInsertedBeforeIt) {
  Start();
  form->ExitProgram();
  EXPECT_EQ(Stored("Cur_Index_Adapter"), "2");
  EXPECT_EQ(Stored("Cur_Adapter_Identity"), "LUID 2");
  form.reset();
  // A new row placed first moves Ethernet's position. The stored "LUID 2" identity still finds
  // Ethernet.
  machine.network.rows->insert(machine.network.rows->begin(), Row(9, "VPN", 23));
  app::Form5& f = Start();
  EXPECT_EQ(f.Network.Combo5.Text(), "Ethernet");
  EXPECT_EQ(f.Network.Chosen().index, 3);
}

}  // namespace

namespace {

// With no interface ever chosen, the page opens on a real one; a stored
// choice still wins.
TEST_F(Form5NetworkTest, WithoutAChoiceThePageOpensOnTheFirstRealInterfaceThatIsUp) {
  struct Case {
    const char* what;
    std::vector<platform::InterfaceRow> rows;
    bool storedChoice;
    int entry;
  };
  // Takes a copy of the row and marks it up, so the rows from Row() stay down unless wrapped.
  auto up = [](platform::InterfaceRow row) {
    row.up = true;
    return row;
  };
  const Case cases[] = {
      {"loopback first, ethernet up", {up(Row(1, "Loopback", 24)), up(Row(2, "Ethernet", 6))}, false, 1},
      {"a down card is passed over", {up(Row(1, "Loopback", 24)), Row(2, "Wi-Fi", 71), up(Row(3, "Ethernet", 6))},
       false, 2},
      {"only the loopback is up", {up(Row(1, "Loopback", 24)), Row(2, "Ethernet", 6)}, false, 0},
      {"the stored choice wins", {up(Row(1, "Loopback", 24)), up(Row(2, "Ethernet", 6))}, true, 0},
  };
  for (const Case& c : cases) {
    form.reset();
    // Clears the fixture's stored "2" so that only a case's own stored choice is present.
    machine.settings.values.clear();
    if (c.storedChoice) Stored("Cur_Index_Adapter") = "1";
    machine.network.rows = c.rows;
    EXPECT_EQ(Start().Network.Combo5.ListIndex(), c.entry) << c.what;
  }
}

TEST_F(Form5NetworkTest, AnUnknownSpeedIsNotShown) {
  (*machine.network.rows)[1].speed = 0;
  EXPECT_EQ(Start().Network.Label30[2].Caption(), "");
}

}  // namespace
