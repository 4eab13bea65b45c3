// The network graph's drawing rules, pixel by pixel on a 3000 x 1500 twip
// picture (200 x 100 pixels at 15 twips per pixel) with the scale at 10
// KB/s, as it stands before the first tick: bars 30 twips apart with the
// shorter one drawn last, lines joining samples 45 twips apart, over the grid.
#include <gtest/gtest.h>

#include "tests/monitor/network/network_page_fixture.h"

namespace monitor {
namespace {

constexpr ui::Color kDownload = ui::Rgb(0, 255, 0), kUpload = ui::Rgb(255, 0, 255);
constexpr ui::Color kGrid = ui::Rgb(0, 128, 0), kBack = ui::Rgb(0, 0, 0);

class NetworkGraphTest : public NetworkPageFixture {
 protected:
  NetworkGraphTest() {
    page.TakeSkinColours(skins::KeptColours{.grid = kGrid, .upload = kUpload, .download = kDownload});
  }
  // Stores the rates at `index` of both histories, older ones 0.
  void Place(int index, History::Sample download, History::Sample upload) {
    for (int i = index; i >= 0; --i) {
      histories.DownloadHistory.Push(i == index ? download : 0);
      histories.UploadHistory.Push(i == index ? upload : 0);
    }
  }
  ui::Color Pixel(int x, int y) const { return page.Picture_Net.Image().GetPixel(x, y); }
  // The rows of column x in `color`, top to bottom, as [first, last]; -1 when none.
  std::pair<int, int> Rows(int x, ui::Color color) const {
    int first = -1, last = -1;
    for (int y = 0; y < page.Picture_Net.Image().Height(); ++y) {
      if (Pixel(x, y) != color) continue;
      if (first < 0) first = y;
      last = y;
    }
    return {first, last};
  }
};

TEST_F(NetworkGraphTest, BarsStand30TwipsApartAndTheShorterOneStaysVisibleOnTop) {
  struct Case {
    const char* what;
    History::Sample download, upload;
    std::pair<int, int> downloadRows, uploadRows;
  };
  // Index 1 stands at 2970 twips, pixel column 198; a rate of r reaches
  // 1500 - 150r twips.
  const Case cases[] = {
      {"download larger", 5, 2, {50, 79}, {80, 99}},
      {"upload larger", 2, 5, {80, 99}, {50, 79}},
      // The download is raised by a twip, which shows above the upload.
      {"equal", 4, 4, {59, 59}, {60, 99}},
      // A rate of 0 still shows a stroke at the base.
      {"nothing", 0, 0, {-1, -1}, {99, 99}},
      {"a full scale", 10, 0, {0, 98}, {99, 99}},
  };
  for (const Case& c : cases) {
    Place(1, c.download, c.upload);
    page.UpdateNetworkBandwidth_Labels();
    for (int column : {198, 199}) {
      EXPECT_EQ(Rows(column, kDownload), c.downloadRows) << c.what << ", column " << column;
      EXPECT_EQ(Rows(column, kUpload), c.uploadRows) << c.what << ", column " << column;
    }
    EXPECT_EQ(Rows(197, kDownload), std::make_pair(-1, -1)) << c.what << ": the bar is two pixels wide";
  }
}

TEST_F(NetworkGraphTest, OlderSamplesStandFurtherLeft) {
  Place(20, 10, 0);  // 3000 - 600 twips: column 160
  page.UpdateNetworkBandwidth_Labels();
  EXPECT_EQ(Rows(160, kDownload).first, 0);
  EXPECT_EQ(Rows(162, kDownload), std::make_pair(-1, -1)) << "index 19 stands at column 162, empty";
  EXPECT_EQ(Rows(158, kDownload), std::make_pair(-1, -1)) << "index 21 stands at column 158, empty";
}

TEST_F(NetworkGraphTest, LinesJoinSamples45TwipsApartEachInItsColour) {
  page.SetGraphStyleBars(false);
  Place(10, 10, 5);  // 3000 - 450 twips: column 170
  page.UpdateNetworkBandwidth_Labels();
  EXPECT_EQ(Rows(170, kDownload).first, 0) << "the full scale reaches the top";
  EXPECT_EQ(Rows(170, kUpload).first, 50) << "half the scale, half the height";
  EXPECT_GT(Rows(168, kDownload).first, 30) << "falling towards the older sample at column 167";
  EXPECT_GT(Rows(172, kDownload).first, 30) << "and towards the newer one at column 173";
  EXPECT_EQ(Rows(176, kDownload), std::make_pair(-1, -1)) << "samples of 0 lie on the picture's lower edge";
}

TEST_F(NetworkGraphTest, TheGridLiesUnderTheGraph) {
  Place(1, 10, 0);
  page.UpdateNetworkBandwidth_Labels();
  // Rows every 155 twips, columns every 163 twips.
  EXPECT_EQ(Pixel(5, 10), kGrid);
  EXPECT_EQ(Pixel(10, 5), kGrid);
  EXPECT_EQ(Pixel(195, 45), kGrid) << "the eighteenth column at 2934 twips";
  EXPECT_EQ(Pixel(5, 15), kBack);
  EXPECT_EQ(Pixel(198, 10), kDownload) << "the bar covers the grid it crosses";
}

}  // namespace
}  // namespace monitor
