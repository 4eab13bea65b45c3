#include "controls/list_tool_buttons.h"

#include <utility>

namespace controls {

ListToolButtons::ListToolButtons(ui::Frame& page, int propertiesIndex, std::string searchName, int exportIndex)
    : FilePropertiesBtn{page, "FilePropertiesBtn", {propertiesIndex}},
      Search{page, std::move(searchName)},
      ExportBtn{page, "ExportBtn", {exportIndex}},
      propertiesIndex_(propertiesIndex),
      exportIndex_(exportIndex) {
  // The language file replaces the first and the last tip.
  Properties().SetToolTipText("File Properties");
  Search.SetToolTipText("Google It");
  Export().SetToolTipText("Export List");
}

void ListToolButtons::Place(int right, int top) {
  PlaceAtRight({&Properties(), &Search, &Export()}, right, top, kSize, kGap);
}

}  // namespace controls
