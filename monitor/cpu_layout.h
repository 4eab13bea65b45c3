#pragma once
// Where the per-processor bars and their labels go for the number of
// processors shown. The page holds four bars in two rows; fewer processors
// close the gaps and widen the bars that remain.
#include <array>

namespace monitor {

// Twips, relative to the page.
struct ControlPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  bool visible = true;
  bool operator==(const ControlPlace&) const = default;
};

// The bars and their labels in processor order: bars vkBar1(0), (4), (6), (7)
// with labels Label30(0), (1), (7), (6); processors 1 and 2 in the first row,
// 3 and 4 in the second.
struct CpuBarsLayout {
  std::array<ControlPlace, 4> bars;
  std::array<ControlPlace, 4> labels;
  int label3Top = 0;  // the total CPU caption above the bars
  int wideBarWidth = 0;  // a bar alone in its row
  bool operator==(const CpuBarsLayout&) const = default;
};

// The places for `processors` (1..4; more show as 4, fewer as 1), computed
// from the places the page was designed with.
CpuBarsLayout ArrangeCpuBars(const CpuBarsLayout& designed, int processors);

}  // namespace monitor
