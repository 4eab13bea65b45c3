#pragma once
// The performance graphs: a grid, then every sample of each history as a bar
// or as a line segment, drawn into the pictures' images. Coordinates follow
// the pictures' twips; the images are in pixels.
#include <array>
#include <cstdint>

#include "monitor/history.h"
#include "ui/controls.h"

namespace monitor {

struct GraphPictures {
  // Picture2(0) to Picture2(3): CPU, memory, swap, disk. The first one's size
  // and colours govern all four.
  std::array<ui::PictureBox*, 4> performance{};
  // The monitor window's CPU and memory graphs while it is open, else null.
  std::array<ui::PictureBox*, 2> monitor{};
};

// What the memory and swap graphs are scaled against.
struct GraphScales {
  std::int64_t totalMemoryMB = 0;
  std::int64_t totalSwapMB = 0;
};

// Clears every picture to its back colour and draws the grid in `gridColor`;
// afterwards each picture draws in Picture2(0)'s fore colour.
void DrawGraphGrid(const GraphPictures& pictures, ui::Color gridColor);
// The grid, then each sample as a vertical bar (2 pixels wide, 30 twips apart).
void DrawGraphsBars(const GraphPictures& pictures, ui::Color gridColor, const Histories& histories,
                    const GraphScales& scales);
// The grid, then the samples joined by lines (45 twips apart).
void DrawGraphsLines(const GraphPictures& pictures, ui::Color gridColor, const Histories& histories,
                     const GraphScales& scales);

}  // namespace monitor
