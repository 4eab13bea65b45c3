#include "monitor/cpu_layout.h"

#include <algorithm>

namespace monitor {

namespace {

// How far the total CPU caption sits above a lone bar.
constexpr int kLabel3AboveBar = 320;

constexpr std::size_t kFirst = 0;
constexpr std::size_t kSecond = 1;
constexpr std::size_t kThird = 2;  // first place of the second row

void MoveTo(ControlPlace& place, const ControlPlace& target) {
  place.left = target.left;
  place.top = target.top;
}

}  // namespace

CpuBarsLayout ArrangeCpuBars(const CpuBarsLayout& designed, int processors) {
  const int shown = std::clamp(processors, 1, static_cast<int>(designed.bars.size()));
  CpuBarsLayout layout = designed;
  for (std::size_t i = 0; i < layout.bars.size(); ++i) {
    layout.bars[i].visible = static_cast<int>(i) < shown;
    layout.labels[i].visible = static_cast<int>(i) < shown;
  }
  if (shown == 1) {
    // The lone bar moves down into the second row, under its caption.
    layout.labels[kFirst].top = designed.labels[kThird].top;
    layout.bars[kFirst].top = designed.bars[kThird].top;
    layout.bars[kFirst].width = designed.wideBarWidth;
    layout.label3Top = layout.bars[kFirst].top - kLabel3AboveBar;
  } else if (shown == 2) {
    // One wide bar per row, the second processor below the first.
    MoveTo(layout.labels[kSecond], designed.labels[kThird]);
    MoveTo(layout.bars[kSecond], designed.bars[kThird]);
    layout.bars[kFirst].width = designed.wideBarWidth;
    layout.bars[kSecond].width = designed.wideBarWidth;
  } else if (shown == 3) {
    // The third bar, alone in the second row, reaches to the end of the second.
    layout.bars[kThird].width = designed.bars[kSecond].left + designed.bars[kSecond].width - designed.bars[kThird].left;
  }
  return layout;
}

}  // namespace monitor
