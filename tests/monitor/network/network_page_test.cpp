// The network page on its own: the scale before and after the first tick,
// what a hidden page leaves undrawn, the tick's end at exit, and the chosen
// interface kept between runs.
#include <gtest/gtest.h>

#include "tests/monitor/network/network_page_fixture.h"

namespace monitor {
namespace {

using NetworkPageTest = NetworkPageFixture;

// Label21[10] holds the top of the graph's scale. After the single tick from FillAdapterList no
// bytes have moved, so the scale drops to its least, 1. 20 KB down in 2 s gives 10 KB/s against 2
// KB/s up, and the scale follows the larger.
TEST_F(NetworkPageTest, TheScaleReadsTenBeforeTheFirstTickAndNeverLessThanOneAfter) {
  EXPECT_EQ(page.Label21[10].Caption(), "10");
  page.FillAdapterList();  // choosing the interface ticks once
  EXPECT_EQ(page.Combo5.Text(), "Ethernet") << "the first real interface that is up";
  EXPECT_EQ(page.Label21[10].Caption(), "1") << "no traffic yet";
  Tick(2000, 20 * 1024, 4 * 1024);
  EXPECT_EQ(page.Label48.Caption(), "10 KB/s");
  EXPECT_EQ(page.Label21[10].Caption(), "10") << "the larger of the directions";
}

// While the frame is hidden the rates are still worked out: 40 KB in 2 s gives 20 KB/s. The peak
// label and the grid are filled in only once Shown() is called.
TEST_F(NetworkPageTest, AHiddenPageShowsTheRatesButLeavesPeaksAndGraphForLater) {
  frame.SetVisible(false);
  page.FillAdapterList();
  Tick(2000, 0, 0);
  Tick(2000, 40 * 1024, 0);
  EXPECT_EQ(page.Label48.Caption(), "20 KB/s") << "the rates are the tray's and the monitor's too";
  EXPECT_EQ(page.Label50.Caption(), "") << "the peak waits for the page";
  const ui::Canvas& graph = page.Picture_Net.Image();
  EXPECT_NE(graph.GetPixel(5, 10), page.GridColor()) << "no grid drawn yet";

  frame.SetVisible(true);
  page.Shown();
  EXPECT_EQ(page.Label50.Caption(), "20 KB/s");
  EXPECT_EQ(graph.GetPixel(5, 10), page.GridColor());
}

// When an exit has been asked for, Timer3_Timer turns its own timer off and reads the interface
// table no more: tableReads stays unchanged.
TEST_F(NetworkPageTest, OnceTheExitIsAskedForTheTickStopsItsTimerAndReadsNothing) {
  page.FillAdapterList();
  Timer3.SetEnabled(true);
  const int reads = machine.network.tableReads;
  state.ExitRequested = true;
  page.Timer3_Timer();
  EXPECT_FALSE(Timer3.Enabled());
  EXPECT_EQ(machine.network.tableReads, reads);
}

// The stored number counts from 1 and the list from 0, so after SetListIndex(1) the number saved
// is 2.
TEST_F(NetworkPageTest, TheStoredInterfaceIsChosenWhenTheListIsFilledAndSavedBack) {
  settings::Settings stored;
  stored.curIndexAdapter = 1;
  page.LoadSettings(stored);
  page.FillAdapterList();
  EXPECT_NE(page.Combo5.Text(), "Ethernet") << "the stored place, not the first interface that is up";
  settings::Settings saved;
  page.SaveSettings(saved);
  EXPECT_EQ(saved.curIndexAdapter, 1);

  page.Combo5.SetListIndex(1);
  page.SaveSettings(saved);
  EXPECT_EQ(saved.curIndexAdapter, 2) << "the user's new choice";
}

}  // namespace
}  // namespace monitor
