#include "controls/picture_button.h"

#include <utility>

namespace controls {
namespace {

constexpr ui::Color kSeeThrough = ui::Rgb(255, 255, 255);

// The grey a disabled button shows for a pixel: its brightness, kept light.
ui::Color Greyed(ui::Color colour) {
  const int red = ui::RedOf(colour), green = ui::GreenOf(colour), blue = ui::BlueOf(colour);
  const int light = 128 + (red * 30 + green * 59 + blue * 11) / 200;
  return ui::Rgb(light, light, light);
}

}  // namespace

PictureButton::PictureButton(ui::Container& parent, std::string name, int index)
    : TarvelButton(parent, std::move(name), index) {
  SetCaption("");
}

void PictureButton::SetGlyph(std::shared_ptr<const ui::Canvas> glyph) {
  glyph_ = std::move(glyph);
  Refresh();
}

void PictureButton::Paint() {
  TarvelButton::Paint();
  if (!glyph_) return;
  ui::Canvas& image = Image();
  const int left = (image.Width() - glyph_->Width()) / 2;
  const int top = (image.Height() - glyph_->Height()) / 2;
  for (int y = 0; y < glyph_->Height(); ++y)
    for (int x = 0; x < glyph_->Width(); ++x) {
      const ui::Color colour = glyph_->GetPixel(x, y);
      if (colour == kSeeThrough) continue;
      image.SetPixel(left + x, top + y, Enabled() ? colour : Greyed(colour));
    }
}

void PlaceAtRight(std::initializer_list<ui::Control*> buttons, int right, int top, int size, int gap) {
  int left = right - static_cast<int>(buttons.size()) * (size + gap) + gap;
  for (ui::Control* button : buttons) {
    button->Move(left, top, size, size);
    left += size + gap;
  }
}

}  // namespace controls
