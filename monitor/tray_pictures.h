#pragma once
// The pictures of the two live tray icons, 16 x 16 pixels (240 twips): the
// CPU usage and the free memory as numbers, or their recent past as eight
// bars or as a short line. Coordinates are twips of the 240-twip square.
#include <cstdint>
#include <string>

#include "common/numbers.h"
#include "monitor/history.h"
#include "ui/controls.h"

namespace monitor {

// Three characters, what the icon has room for: "7  ", "85 ", "512"; from
// 1000 MB GB with one decimal ("1.5"), from 10 GB whole GB ("22 "), from
// 1000 GB whole TB ("1T ").
std::string FreeMemoryIconText(std::int64_t freeMB, const common::NumberSeparators& separators = {});
// "7  ", "85 ", "100".
std::string CpuIconText(int cpuPercent);

// Clears the picture to its back colour and prints `text` at the top left in
// its fore colour and font.
void DrawIconText(ui::PictureBox& picture, const std::string& text);

// The ground of the graph icons: the back colour inside a dim frame.
void DrawIconBackground(ui::PictureBox& picture);

// The eight newest samples as bars, the newest at the right; `fullScale` is
// the value of a full bar (100 for the CPU, the total MB for the memory).
void DrawIconBars(ui::PictureBox& picture, const History& history, double fullScale);
// The seven newest samples joined by lines, the newest at the right. A line
// starts 220 twips down and rises `span` twips for a full-scale value: 220
// for the CPU; 240 for the memory, so that a full memory touches the top.
void DrawIconLines(ui::PictureBox& picture, const History& history, double fullScale, double span);

}  // namespace monitor
