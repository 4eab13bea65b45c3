// The picture button: its picture stands in the middle of the face, white
// is see-through, a disabled button greys it; and the row placement.
#include <gtest/gtest.h>

#include <memory>

#include "controls/picture_button.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

using controls::PictureButton;

constexpr int kTwips = 15;

class PictureForm : public ui::Form {
 public:
  PictureForm() : ui::Form("PictureForm") {}
  PictureButton Button{*this, "Button"};
  PictureButton Second{*this, "Second"};
};

TEST(PictureButtonTest, ThePictureStandsCentredAndGreysWhenDisabled) {
  ui::headless::HeadlessBackend backend;
  PictureForm form;
  form.Button.Move(0, 0, 24 * kTwips, 24 * kTwips);
  const ui::Color face = form.Button.Image().GetPixel(12, 4);
  // A 4 x 4 picture: red, with a white (see-through) top-left pixel.
  auto glyph = std::make_shared<ui::Canvas>(4, 4, ui::Rgb(200, 0, 0));
  glyph->SetPixel(0, 0, ui::Rgb(255, 255, 255));
  form.Button.SetGlyph(glyph);

  EXPECT_EQ(form.Button.Caption(), "");
  EXPECT_EQ(form.Button.Image().GetPixel(11, 11), ui::Rgb(200, 0, 0));
  EXPECT_EQ(form.Button.Image().GetPixel(10, 10), face) << "white shows the face";
  EXPECT_EQ(form.Button.Image().GetPixel(9, 11), face) << "nothing beside the picture";

  form.Button.SetEnabled(false);
  const ui::Color grey = form.Button.Image().GetPixel(11, 11);
  EXPECT_EQ(ui::RedOf(grey), ui::GreenOf(grey));
  EXPECT_EQ(ui::GreenOf(grey), ui::BlueOf(grey));
  EXPECT_EQ(form.Button.Image().GetPixel(10, 10), face);
}

TEST(PictureButtonTest, ARowEndsAtItsRightEdge) {
  ui::headless::HeadlessBackend backend;
  PictureForm form;
  controls::PlaceAtRight({&form.Button, &form.Second}, 3000, 200, 375, 30);
  EXPECT_EQ(form.Second.Left() + form.Second.Width(), 3000);
  EXPECT_EQ(form.Second.Left() - 30, form.Button.Left() + form.Button.Width());
  EXPECT_EQ(form.Button.Top(), 200);
  EXPECT_EQ(form.Button.Height(), 375);
}

}  // namespace
