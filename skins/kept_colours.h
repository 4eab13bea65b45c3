#pragma once
// The colours a skin gives that the window keeps for its own drawing (the
// graph grid, the network lines, the monitor window).
#include "ui/types.h"

namespace skins {

struct KeptColours {
  ui::Color buttonText = 0;
  ui::Color grid = 32768;
  ui::Color upload = 12648447;
  ui::Color download = 255;
};

}  // namespace skins
