#pragma once
// The three picture buttons at the right end of a list page's button row:
// the selected file's properties, the web search and the export of the
// list. The window gives them their pictures and their actions.
#include <string>

#include "controls/picture_button.h"
#include "ui/controls.h"

namespace controls {

class ListToolButtons {
 public:
  // Twips: each button is a square of kSize, kGap apart.
  static constexpr int kSize = 375, kGap = 30;
  static constexpr int kWidth = 3 * kSize + 2 * kGap;

  // The members of the page's FilePropertiesBtn and ExportBtn arrays, and
  // the name of its search button.
  ListToolButtons(ui::Frame& page, int propertiesIndex, std::string searchName, int exportIndex);

  // The row of buttons, its right end at `right`.
  void Place(int right, int top);

  // This page's members of the two arrays.
  PictureButton& Properties() { return FilePropertiesBtn[propertiesIndex_]; }
  PictureButton& Export() { return ExportBtn[exportIndex_]; }

  ui::ControlArray<PictureButton> FilePropertiesBtn;
  PictureButton Search;
  ui::ControlArray<PictureButton> ExportBtn;

 private:
  int propertiesIndex_;
  int exportIndex_;
};

}  // namespace controls
