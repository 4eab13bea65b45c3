#pragma once
// The 16 x 16 pictures of the list pages' tool buttons, white where they
// are see-through. Every button of a kind shows the same picture.
#include <memory>

#include "ui/canvas.h"

namespace listutil {

struct ToolPictures {
  std::shared_ptr<const ui::Canvas> properties;  // a sheet with an "i"
  std::shared_ptr<const ui::Canvas> search;      // a magnifying glass
  std::shared_ptr<const ui::Canvas> exportList;  // a page with lines and an arrow out
};

ToolPictures DrawToolPictures();

}  // namespace listutil
