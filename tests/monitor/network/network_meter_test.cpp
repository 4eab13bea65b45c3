// Rates, peaks and the counter rules of the network tick.
#include "monitor/network/network_meter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace monitor {
namespace {

// Two readings of a byte counter, the milliseconds between them, and the KB/s expected.
struct RateCase {
  const char* what;
  double previous;
  double current;
  double elapsedMs;
  double expected;
};

// The rate is the byte difference / 1024 per second of elapsed time: 1536 KB over 2000 ms gives
// 768. A previous reading of 0, or a current reading below the previous one, gives 0 instead of a
// negative or wrapped rate.
TEST(NetworkRateTest, TableOfReadings) {
  const RateCase cases[] = {
      {"1536 KB in 2 s", 1024.0 * 1000, 1024.0 * 1000 + 1536 * 1024, 2000, 768},
      {"first reading", 0, 5000, 2000, 0},
      {"adapter reset to 0", 4e9, 0, 2000, 0},
      {"32-bit counter passed 2^32", 4294967000.0, 300, 2000, 0},
      {"past 2^31 the count keeps growing", 2147483000.0, 2147483000.0 + 2048, 1000, 2},
      {"past 4 GB on 64-bit counters", 5e9, 5e9 + 10240, 1000, 10},
  };
  for (const RateCase& c : cases) EXPECT_DOUBLE_EQ(RateKBps(c.previous, c.current, c.elapsedMs), c.expected) << c.what;
}

// The histories are sized before any tick. TickAt passes both counters and a 2000 ms interval
// unless told otherwise.
class NetworkMeterTest : public ::testing::Test {
 protected:
  NetworkMeterTest() { histories.Dimension(3000, 3000); }
  NetworkRates TickAt(std::uint64_t ms, double received, double sent, int interval = 2000) {
    return meter.Tick(ByteCounters{received, sent}, ms, interval, histories);
  }
  Histories histories;
  NetworkMeter meter;
};

// The first tick has no earlier reading, so it shows 0. The second adds 1536 KB over 2 s for 768
// KB/s, and 2048 bytes sent for 1 KB/s. History index 0 holds the newest sample.
TEST_F(NetworkMeterTest, FirstTickShowsZeroThenRatesPeaksAndHistories) {
  EXPECT_EQ(TickAt(10000, 1024 * 1024, 512 * 1024).download, 0);
  const NetworkRates rates = TickAt(12000, 1024 * 1024 + 1536 * 1024, 512 * 1024 + 2048);
  EXPECT_DOUBLE_EQ(rates.download, 768);
  EXPECT_DOUBLE_EQ(rates.upload, 1);
  EXPECT_EQ(histories.DownloadHistory.At(0), 768);
  EXPECT_EQ(histories.DownloadHistory.At(1), 0);
  EXPECT_EQ(meter.VisibleMaxDownload, 768);
  EXPECT_EQ(meter.VisibleMaxUpload, 1);
  EXPECT_DOUBLE_EQ(meter.PeakDownload, 768);
  EXPECT_DOUBLE_EQ(meter.PeakUpload, 1);
  // A slower tick keeps the peak.
  TickAt(14000, 1024 * 1024 + 1536 * 1024 + 1024, 512 * 1024 + 2048);
  EXPECT_DOUBLE_EQ(meter.PeakDownload, 768);
  EXPECT_EQ(meter.VisibleMaxDownload, 768) << "the older sample is still in the graph";
}

// Only 500 ms have passed, yet 2048 KB gives 1024 KB/s: the rate is divided by the 2000 ms
// interval.
TEST_F(NetworkMeterTest, EarlyTickDividesByTheInterval) {
  TickAt(10000, 1024 * 1024, 0);
  EXPECT_DOUBLE_EQ(TickAt(10500, 1024 * 1024 + 2048 * 1024, 0).download, 1024);
}

// Reset zeroes both peaks and every history entry up to Last(). It also drops the earlier reading,
// so the next tick has nothing to measure from.
TEST_F(NetworkMeterTest, ResetEmptiesGraphsAndPeaksAndStartsAfresh) {
  TickAt(10000, 1e6, 1e6);
  TickAt(12000, 3e6, 3e6);
  ASSERT_GT(meter.PeakDownload, 0);
  meter.Reset(histories);
  EXPECT_EQ(meter.PeakDownload, 0);
  EXPECT_EQ(meter.PeakUpload, 0);
  for (int i = 0; i <= histories.DownloadHistory.Last(); ++i) {
    EXPECT_EQ(histories.DownloadHistory.At(i), 0);
    EXPECT_EQ(histories.UploadHistory.At(i), 0);
  }
  EXPECT_EQ(TickAt(14000, 5e6, 5e6).download, 0) << "the first tick after a choice shows 0";
}

// Missing counters give a rate of 0 and forget the earlier reading. The next real reading
// therefore starts afresh instead of spanning two ticks.
TEST_F(NetworkMeterTest, MissingInterfaceGivesZeroAndNoStaleBase) {
  TickAt(10000, 1e6, 1e6);
  EXPECT_EQ(meter.Tick(std::nullopt, 12000, 2000, histories).download, 0);
  EXPECT_EQ(TickAt(14000, 9e6, 9e6).download, 0) << "back again: no rate from a base two ticks old";
  EXPECT_EQ(meter.VisibleMaxDownload, 1) << "the visible maximum never falls below 1";
}

}  // namespace
}  // namespace monitor
