// History buffers and the performance graphs, checked pixel by pixel on 2000 x
// 800 twip pictures (133 x 53 pixels at 15 twips per pixel).
#include "monitor/graphs.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

using monitor::Histories;
using monitor::History;

// The background, graph and grid colours that every pixel check compares against.
constexpr ui::Color kBack = ui::Rgb(0, 0, 0);
constexpr ui::Color kFore = ui::Rgb(0, 0xBF, 0);
constexpr ui::Color kGrid = ui::Rgb(0, 0x80, 0);

// Reads indices 0 through Last inclusive, so a history whose last index is L gives L + 1 samples.
std::vector<History::Sample> Samples(const History& history) {
  std::vector<History::Sample> samples;
  for (int i = 0; i <= history.Last(); ++i) samples.push_back(history.At(i));
  return samples;
}

TEST(HistoryTest, LastIndexFollowsTheGraphWidthRoundingHalvesToEven) {
  struct Case {
    int widthTwips, last;
  };
  // The cases fit width / 30 + 1, rounded: 2000 gives 67.67, so 68, and 1485 gives 50.5, which
  // goes to the even 50.
  for (const Case c : {Case{2000, 68}, Case{5980, 200}, Case{1485, 50}, Case{5240, 176}}) {
    EXPECT_EQ(monitor::HistoryLast(c.widthTwips), c.last) << c.widthTwips;
  }
}

TEST(HistoryTest, PushShiftsUpAndNeverWritesTheLastIndex) {
  History history(3);
  for (int v : {1, 2, 3, 4}) history.Push(v);
  // Four pushes into indices 0 to 3 leave 4, 3 and 2, and index 3 stays 0 because the shift stops
  // before L.
  EXPECT_EQ(Samples(history), (std::vector<History::Sample>{4, 3, 2, 0}));

  // When the last index is 0, the newest slot is also L, and Push still stores there.
  History single(0);
  single.Push(7);
  EXPECT_EQ(Samples(single), (std::vector<History::Sample>{7}));
}

TEST(HistoryTest, RedimensioningKeepsTheNewestSamplesAtTheRight) {
  Histories histories;
  // The first width sizes the CPU history (L = 50) and the second sizes the upload history (L =
  // 176).
  histories.Dimension(1485, 5240);
  // Sixty pushes into L = 50 leave 60 down to 11 in indices 0 to 49, with index 50 untouched.
  for (int v = 1; v <= 60; ++v) histories.CpuHistory.Push(v);
  histories.DownloadHistory.Push(3'000'000);  // KB/s beyond 16 bits

  // Growing keeps each sample at its index, and the indices beyond the old L start at zero.
  histories.Dimension(2000, 5980);
  ASSERT_EQ(histories.CpuHistory.Last(), 68);
  ASSERT_EQ(histories.UploadHistory.Last(), 200);
  EXPECT_EQ(histories.CpuHistory.At(0), 60);
  EXPECT_EQ(histories.CpuHistory.At(48), 12);
  EXPECT_EQ(histories.CpuHistory.At(49), 11);
  EXPECT_EQ(histories.CpuHistory.At(50), 0) << "index L was never written";
  EXPECT_EQ(histories.CpuHistory.At(68), 0) << "the new part starts empty";
  EXPECT_EQ(histories.DownloadHistory.At(0), 3'000'000);

  histories.Dimension(300, 300);  // L = 11
  // Shrinking keeps indices 0 to 11 and drops the older samples beyond them.
  EXPECT_EQ(Samples(histories.CpuHistory), (std::vector<History::Sample>{60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49}));
}

class GraphForm : public ui::Form {
 public:
  GraphForm() : ui::Form("GraphForm") {
    for (ui::PictureBox* picture : {&Picture2[0], &Picture2[1], &Picture2[2], &Picture2[3], &MonitorCpu}) {
      picture->SetBorder(false);  // the graphs stand borderless on their page
      picture->SetBackColor(kBack);
      picture->SetForeColor(kFore);
    }
    // The pictures are sized in twips: 2000 x 800 at 15 twips per pixel gives the 133 x 53 image
    // whose columns and rows the checks name.
    Picture2.ForEach([](ui::PictureBox& picture) { picture.Move(0, 0, 2000, 800); });
    MonitorCpu.Move(0, 0, 1500, 600);
  }
  ui::ControlArray<ui::PictureBox> Picture2{*this, "Picture2", {0, 1, 2, 3}};
  ui::PictureBox MonitorCpu{*this, "MonitorCpu"};
};

class GraphsTest : public ::testing::Test {
 protected:
  // These widths give the CPU history L = 68 and the upload history L = 200.
  GraphsTest() { histories.Dimension(2000, 5980); }

  // By default only the four performance pictures are given; MonitorCpu fills monitor slot 0 only
  // when monitorOpen is set.
  monitor::GraphPictures Pictures(bool monitorOpen = false) {
    monitor::GraphPictures pictures;
    for (int i = 0; i < 4; ++i) pictures.performance[static_cast<std::size_t>(i)] = &form.Picture2[i];
    if (monitorOpen) pictures.monitor[0] = &form.MonitorCpu;
    return pictures;
  }
  ui::Color Pixel(int picture, int x, int y) { return form.Picture2[picture].Image().GetPixel(x, y); }
  // The first and last rows of column x painted in the graph colour.
  std::pair<int, int> ForeRows(const ui::PictureBox& picture, int x) {
    int first = -1, last = -1;
    for (int y = 0; y < picture.Image().Height(); ++y) {
      if (picture.Image().GetPixel(x, y) != kFore) continue;
      if (first < 0) first = y;
      last = y;
    }
    return {first, last};
  }
  // Stores `value` at `index` of `history`, the rest 0.
  static void Place(History& history, int index, History::Sample value) {
    // The value is pushed first and then index zeros shift it up into place; earlier samples move
    // up by index + 1 places rather than being cleared.
    for (int i = 0; i <= index; ++i) history.Push(i == 0 ? value : 0);
  }

  ui::headless::HeadlessBackend backend;
  GraphForm form;
  Histories histories;
  // 8192 scales the memory graph, which is skipped when it is 0; the swap scale of 0 counts as one
  // megabyte.
  monitor::GraphScales scales{8192, 0};
};

TEST_F(GraphsTest, GridIsDrawnOnEveryPictureWhichThenDrawsInTheFirstOnesColour) {
  form.Picture2[2].SetForeColor(ui::Rgb(255, 0, 0));
  monitor::DrawGraphGrid(Pictures(), kGrid);
  for (int p = 0; p < 4; ++p) {
    // Rows every 155 twips and columns every 163 twips (12 of them reach 1956).
    EXPECT_EQ(Pixel(p, 5, 20), kGrid) << p;
    EXPECT_EQ(Pixel(p, 130, 40), kGrid) << p;
    // (5, 40) lies between grid lines, so it keeps the background colour.
    EXPECT_EQ(Pixel(p, 5, 40), kBack) << p;
    EXPECT_EQ(form.Picture2[p].ForeColor(), kFore) << p;
  }
}

TEST_F(GraphsTest, BarsStand30TwipsApartWithTheNewestAtTheRight) {
  // Index h stands at x = 2000 - 30h twips; its top at 800 - 8 x value twips.
  struct Case {
    int index, value, column, top;
  };
  const Case cases[] = {
      {1, 50, 131, 26},  // 1970 twips; top 400 twips
      {2, 100, 129, 0},  // a full CPU reaches the very top
      {3, 0, 127, 52},   // nothing still leaves a one-pixel stroke at the base
      {20, 25, 93, 40},  // 1400 twips; top 600 twips
  };
  for (const Case& c : cases) {
    Place(histories.CpuHistory, c.index, c.value);
    monitor::DrawGraphsBars(Pictures(), kGrid, histories, scales);
    EXPECT_EQ(ForeRows(form.Picture2[0], c.column), std::make_pair(c.top, 52)) << c.index;
    EXPECT_EQ(ForeRows(form.Picture2[0], c.column + 1), std::make_pair(c.top, 52)) << "a two-pixel bar";
    EXPECT_EQ(ForeRows(form.Picture2[0], c.column - 1).first, 52) << "the older neighbour is empty";
  }
}

TEST_F(GraphsTest, EmptyHistoriesDrawABaseStrokeInBothStyles) {
  // All four histories are empty, so every picture gets only the one-pixel stroke on row 52, the
  // bottom row.
  monitor::DrawGraphsBars(Pictures(), kGrid, histories, scales);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(ForeRows(form.Picture2[p], 60), std::make_pair(52, 52)) << p;
    EXPECT_EQ(ForeRows(form.Picture2[p], 1), std::make_pair(52, 52)) << "67 bars reach the left edge";
  }
  monitor::DrawGraphsLines(Pictures(), kGrid, histories, scales);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(ForeRows(form.Picture2[p], 60), std::make_pair(52, 52)) << p;  // 786 twips
    EXPECT_EQ(ForeRows(form.Picture2[p], 1), std::make_pair(52, 52)) << "the oldest samples lie left of the picture";
  }
}

TEST_F(GraphsTest, LinesJoinSamples45TwipsApart) {
  Place(histories.CpuHistory, 10, 100);  // peaks at 2000 - 450 twips
  monitor::DrawGraphsLines(Pictures(), kGrid, histories, scales);
  // 1550 / 15 gives column 103, where the line reaches row 0; columns 100 and 106 fall near the
  // zero neighbours at 1505 and 1595 twips.
  EXPECT_EQ(ForeRows(form.Picture2[0], 103).first, 0);
  EXPECT_GT(ForeRows(form.Picture2[0], 100).first, 40) << "the neighbour 45 twips left sits at the base";
  EXPECT_GT(ForeRows(form.Picture2[0], 106).first, 40);
}

TEST_F(GraphsTest, GraphsThatCannotBeScaledAreSkippedAndNoSwapMeansOneMegabyte) {
  Place(histories.MemoryHistory, 1, 4096);
  Place(histories.SwapHistory, 1, 1);
  Place(histories.DiskHistory, 1, 100);
  scales = {0, 0};
  monitor::DrawGraphsBars(Pictures(), kGrid, histories, scales);
  EXPECT_EQ(ForeRows(form.Picture2[1], 131), std::make_pair(-1, -1)) << "no total memory: nothing to draw";
  // The disk value of 100 fills the full height just as the swap value does.
  EXPECT_EQ(ForeRows(form.Picture2[2], 131), std::make_pair(0, 52)) << "1 MB of a 1 MB scale";
  EXPECT_EQ(ForeRows(form.Picture2[3], 131), std::make_pair(0, 52));

  scales = {8192, 0};
  monitor::DrawGraphsBars(Pictures(), kGrid, histories, scales);
  // 4096 of 8192 is half the height, so the top is row 26, the same as 50 percent CPU.
  EXPECT_EQ(ForeRows(form.Picture2[1], 131), std::make_pair(26, 52));
}

TEST_F(GraphsTest, MonitorGraphKeepsItsSizeAlignedAtTheRightAndBottom) {
  Place(histories.CpuHistory, 1, 50);
  monitor::DrawGraphsBars(Pictures(true), kGrid, histories, scales);
  // 1500 x 600 twips: index 1 at 1470 twips, top 300 twips, base 586 twips.
  EXPECT_EQ(ForeRows(form.MonitorCpu, 98), std::make_pair(20, 39));
  // DrawGraphGrid was never called here, so the grid at (5, 10) comes from DrawGraphsBars itself.
  EXPECT_EQ(form.MonitorCpu.Image().GetPixel(5, 10), kGrid);
}

}  // namespace
