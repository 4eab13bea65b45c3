#pragma once
// The tray menu's small pictures, numbered as the menu's entries name them.
#include "ui/image_list.h"

namespace tray {

inline constexpr int kMenuPictureCount = 19;

// Adds pictures 1 to kMenuPictureCount to an empty list, white where they
// are see-through.
void DrawMenuPictures(ui::ImageList& pictures);

}  // namespace tray
