#include "monitor/cpu_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace monitor {

void PrintTo(const ControlPlace& p, std::ostream* os) {
  *os << "{" << p.left << "," << p.top << "," << p.width << (p.visible ? ",shown}" : ",hidden}");
}

namespace {

// As designed: two columns at 1000 and 2900, two rows at 500 and 900, the
// labels left of their bars; a bar alone in its row 3560 wide.
const CpuBarsLayout kDesigned{
    {ControlPlace{1000, 500, 1700, true}, ControlPlace{2900, 500, 1700, true}, ControlPlace{1000, 900, 1700, true},
     ControlPlace{2900, 900, 1700, true}},
    {ControlPlace{400, 520, 500, true}, ControlPlace{2300, 520, 500, true}, ControlPlace{400, 920, 500, true},
     ControlPlace{2300, 920, 500, true}},
    200,
    3560};

struct ArrangeCase {
  int processors;
  CpuBarsLayout expected;
};

class ArrangeCpuBarsTest : public testing::TestWithParam<ArrangeCase> {};

TEST_P(ArrangeCpuBarsTest, PlacesTheBarsOfTheShownProcessors) {
  const CpuBarsLayout layout = ArrangeCpuBars(kDesigned, GetParam().processors);
  const CpuBarsLayout& expected = GetParam().expected;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.bars[i], expected.bars[i]) << "bar " << i;
    EXPECT_EQ(layout.labels[i], expected.labels[i]) << "label " << i;
  }
  EXPECT_EQ(layout.label3Top, expected.label3Top);
}

// One processor: a single wide bar in the second row, the caption 320 above it.
const CpuBarsLayout kOne{
    {ControlPlace{1000, 900, 3560, true}, ControlPlace{2900, 500, 1700, false},
     ControlPlace{1000, 900, 1700, false}, ControlPlace{2900, 900, 1700, false}},
    {ControlPlace{400, 920, 500, true}, ControlPlace{2300, 520, 500, false}, ControlPlace{400, 920, 500, false},
     ControlPlace{2300, 920, 500, false}},
    580};

// Two processors: two wide bars, the second below the first.
const CpuBarsLayout kTwo{
    {ControlPlace{1000, 500, 3560, true}, ControlPlace{1000, 900, 3560, true}, ControlPlace{1000, 900, 1700, false},
     ControlPlace{2900, 900, 1700, false}},
    {ControlPlace{400, 520, 500, true}, ControlPlace{400, 920, 500, true}, ControlPlace{400, 920, 500, false},
     ControlPlace{2300, 920, 500, false}},
    200};

// Three processors: the fourth place stays empty and the third bar reaches
// to the right end of the second.
const CpuBarsLayout kThree{
    {kDesigned.bars[0], kDesigned.bars[1], ControlPlace{1000, 900, 3600, true}, ControlPlace{2900, 900, 1700, false}},
    {kDesigned.labels[0], kDesigned.labels[1], kDesigned.labels[2], ControlPlace{2300, 920, 500, false}},
    200};

INSTANTIATE_TEST_SUITE_P(Table, ArrangeCpuBarsTest,
                         testing::Values(ArrangeCase{1, kOne}, ArrangeCase{2, kTwo}, ArrangeCase{3, kThree},
                                         ArrangeCase{4, kDesigned}, ArrangeCase{8, kDesigned},
                                         ArrangeCase{0, kOne}));

TEST(ArrangeCpuBars, ShowsAgainWhatAnEarlierArrangementHid) {
  const CpuBarsLayout one = ArrangeCpuBars(kDesigned, 1);
  const CpuBarsLayout four = ArrangeCpuBars(one, 4);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(four.bars[i].visible) << i;
    EXPECT_TRUE(four.labels[i].visible) << i;
  }
}

}  // namespace
}  // namespace monitor
