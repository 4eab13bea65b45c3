// The connections page on its own: its refresh timer, a chosen connection
// that closes, and the icon of an owner that comes with a new connection.
#include <gtest/gtest.h>

#include "tests/connections/connection_page_fixture.h"

namespace connections {
namespace {

using ConnectionPageTest = ConnectionPageFixture;

// The fixture built Timer4 with a 1000 ms interval, so expecting 3000 here shows that Shown sets
// the sampling period itself; Hidden must then stop the timer and empty the list, the owner's name
// and the End Process button.
TEST_F(ConnectionPageTest, TheRefreshTimerTicksForThisPageAtTheSamplingPeriodAndStopsWithIt) {
  page.Shown();
  EXPECT_TRUE(Timer4.Enabled());
  EXPECT_EQ(Timer4.Interval(), 3000);
  // The new listening row for process 100 appears only after a tick, because the page reads the
  // fake table on Timer4's ticks and NextTick advances the headless clock exactly to that timer's
  // due time.
  machine.tcp.v4.push_back(Listening(7070, 100));
  NextTick();
  EXPECT_NE(RowOfPort("7070"), -1);

  page.Hidden();
  EXPECT_FALSE(Timer4.Enabled());
  EXPECT_EQ(page.ListView20.RowCount(), 0);
  EXPECT_EQ(page.Text7.Text(), "");
  EXPECT_FALSE(page.Command3.Enabled());
}

TEST_F(ConnectionPageTest, WhenTheChosenConnectionClosesNothingIsChosenAndNothingCanBeEnded) {
  page.Shown();
  const int row = RowOfPort("9090");
  ASSERT_GE(row, 0);
  // The row is both selected and clicked, so the page's row-click handling fills Text7 with the
  // owner of port 9090, which is process 200, beta.exe.
  page.ListView20.SetSelectedRow(row);
  backend.ClickRow(page.ListView20, row);
  ASSERT_EQ(page.Text7.Text(), "beta.exe");
  ASSERT_TRUE(page.Command3.Enabled());

  // The fixture put the 9090 entry last in v4, so pop_back closes exactly the chosen connection;
  // the next refresh must drop every detail tied to it.
  machine.tcp.v4.pop_back();
  NextTick();
  EXPECT_EQ(RowOfPort("9090"), -1);
  EXPECT_EQ(page.ListView20.SelectedKey(), "");
  EXPECT_EQ(page.Text7.Text(), "") << "the owner's name went with its connection";
  EXPECT_EQ(page.Label55[1].Caption(), "");
  EXPECT_FALSE(page.Command3.Enabled()) << "End Process would end a process the user no longer sees";
  EXPECT_FALSE(page.Command4[1].Enabled());
}

TEST_F(ConnectionPageTest, AConnectionOfANewOwnerComesWithItsOwnersIcon) {
  page.Shown();
  // The process and the colour for its image path are added before the tick, so the refresh meets
  // an owner it has not listed before.
  machine.processes.Add(300, "gamma.exe", 4, "C:\\gamma.exe");
  machine.icons.colors["C:\\gamma.exe"] = 0x00FF00;
  machine.tcp.v4.push_back(Listening(6060, 300));
  NextTick();
  const int row = RowOfPort("6060");
  ASSERT_GE(row, 0);
  EXPECT_GT(page.ListView20.SmallIcon(row), tasks::default_image::RegistryKey) << "a picture of its own";
}

}  // namespace
}  // namespace connections
