#pragma once
// A small square push button that shows a 16 x 16 picture instead of a
// caption, as the list pages' tool buttons do. The picture is shared, not
// copied: every button of a kind shows the one image its owner drew.
#include <initializer_list>
#include <memory>
#include <string>

#include "controls/tarvel_button.h"
#include "ui/canvas.h"

namespace controls {

class PictureButton : public TarvelButton {
 public:
  PictureButton(ui::Container& parent, std::string name, int index = -1);

  // White pixels of the picture are see-through; a disabled button shows
  // the picture in grey.
  void SetGlyph(std::shared_ptr<const ui::Canvas> glyph);
  const std::shared_ptr<const ui::Canvas>& Glyph() const { return glyph_; }

 protected:
  void Paint() override;

 private:
  std::shared_ptr<const ui::Canvas> glyph_;
};

// Places square buttons of `size` twips left to right, `gap` twips apart,
// so that the last one ends at `right`.
void PlaceAtRight(std::initializer_list<ui::Control*> buttons, int right, int top, int size, int gap);

}  // namespace controls
