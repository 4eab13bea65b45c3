/*
 * Builds the monitor window on one full-size picture and paints its pin mark and skin background.
 * The constructor places the controls and draws the loose pin. Image1_Click flips the pin state,
 * its colours and the topmost flag together. ShowBackground repaints the back picture and then the
 * pin, whose back colour it has just changed.
 */
#include "monitor_window/form13.h"

#include <algorithm>
#include <cmath>

#include "ui/app.h"

namespace monitor_window {
namespace {

constexpr int kGraphWidth = 1485, kGraphHeight = 800;
constexpr int kGraphTop = 360;
constexpr int kScaleWidth = 570, kScaleHeight = 195;
constexpr int kPinSize = 285;
constexpr PinShape kPinnedShape{0x000000, 0xC0E0FF};
constexpr PinShape kLooseShape{0x8080FF, 0xFFFFFF};
constexpr ui::Color kPinColor = 0x404040;

}  // namespace

Form13::Form13() : ui::Form("Form13") {
  SetStyle({.border = ui::BorderStyle::FixedToolWindow, .minButton = false, .maxButton = false,
            .showInTaskbar = false});
  Move(0, 0, kWidth, kHeight);
  Picture1.SetBorder(false);
  Picture1.Move(0, 0, kWidth, kHeight);
  const ui::Font bold{.bold = true};
  for (ui::Label* label : {&Label3, &Label5}) {
    label->SetFont(bold);
    label->SetTransparent(true);
  }
  Label3.Move(120, 60, 1900, 255);
  Label5.Move(2160, 60, 1980, 255);
  // Each graph with its scale on its left: top and bottom figures.
  const struct {
    // Picture2(0) takes the scale figures Label21(7) above and (6) below. Picture2(1) takes (0)
    // and (2).
    int picture, top, bottom, left;
  } graphs[] = {{0, 7, 6, 420}, {1, 0, 2, 2580}};
  for (const auto& graph : graphs) {
    Picture2[graph.picture].SetBorder(false);
    Picture2[graph.picture].Move(graph.left, kGraphTop, kGraphWidth, kGraphHeight);
    for (int scale : {graph.top, graph.bottom}) {
      ui::Label& label = Label21[scale];
      label.SetFont(ui::Font{.name = "Arial", .size = 6.75});
      label.SetAlignment(ui::Alignment::Right);
      label.SetTransparent(true);
      // The top figure lines up with the graph's top. The bottom figure ends at the graph's
      // bottom: 360 + 800 - 195 = 965.
      const int top = scale == graph.top ? kGraphTop : kGraphTop + kGraphHeight - kScaleHeight;
      // The right edge of each scale sits 45 twips left of its graph. For the first graph that is
      // 420 - 45 = 375.
      label.Move(graph.left - kScaleWidth - 45, top, kScaleWidth, kScaleHeight);
    }
    Picture2[graph.picture].SetBackColor(0);
    Picture2[graph.picture].SetForeColor(0x00BF00);
  }
  Label21[7].SetCaption("100");
  Label21[6].SetCaption("0");
  Label21[0].SetCaption("256");
  Label21[2].SetCaption("0");
  Image1.SetBorder(false);
  Image1.Move(120, 1230, kPinSize, kPinSize);
  Image1.SetMousePointer(ui::MousePointer::Hand);
  Image1.OnClick = [this] { Image1_Click(); };
  Label1.SetCaption("On Top");
  Label1.SetTransparent(true);
  Label1.Move(480, 1275, 1200, 255);
  // The mark starts loose, to match pin_ being Unset. Image1_Click turns Unset into OnTop, so the
  // first click pins the window.
  shape1_ = kLooseShape;
  DrawPin();
}

void Form13::Image1_Click() {
  pin_ = pin_ == Pin::OnTop ? Pin::NotOnTop : Pin::OnTop;
  shape1_ = pin_ == Pin::OnTop ? kPinnedShape : kLooseShape;
  DrawPin();
  SetTopMost(pin_ == Pin::OnTop);
}

void Form13::ShowBackground(ui::Color backColor, const ui::Canvas* picture) {
  Picture1.SetBackColor(backColor);
  // Image1 gets the same back colour because DrawPin clears the pin's square to it.
  Image1.SetBackColor(backColor);
  ui::Canvas& image = Picture1.Image();
  image.Clear(ui::ResolveColor(backColor));
  if (picture != nullptr) {
    // Only the overlap of the two sizes is copied, row by row, each row offset by its own canvas
    // width. Pixels outside the overlap keep the cleared colour.
    const int width = std::min(image.Width(), picture->Width());
    const int height = std::min(image.Height(), picture->Height());
    for (int y = 0; y < height; ++y) {
      std::copy_n(picture->Pixels() + static_cast<std::ptrdiff_t>(y) * picture->Width(), width,
                  image.MutablePixels() + static_cast<std::ptrdiff_t>(y) * image.Width());
    }
  }
  Picture1.Refresh();
  DrawPin();
}

void Form13::DrawPin() {
  // A ring in the shape's colours with a pin across it.
  ui::Canvas& image = Image1.Image();
  image.Clear(ui::ResolveColor(Image1.BackColor()));
  const int size = std::min(image.Width(), image.Height());
  if (size <= 0) return;
  // For a 19-pixel square the centre and the radius are both 9.0. Pixels within 7.8 take the fill,
  // pixels from there out to 9.0 take the border, and the corners stay the back colour.
  const double centre = (size - 1) / 2.0;
  const double radius = size / 2.0 - 0.5;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double distance = std::hypot(x - centre, y - centre);
      if (distance <= radius - 1.2) {
        image.SetPixel(x, y, shape1_.fill);
      } else if (distance <= radius) {
        image.SetPixel(x, y, shape1_.border);
      }
    }
  }
  // With size 19, head is 6: the head rectangle gets 6, 4, 13, 8, and the 2-pixel shaft runs down
  // column 9 from y 8 to 15.
  const int head = size / 3;
  image.FillRect(head, head / 2 + 1, size - head, head + 2, kPinColor);
  image.Line(size / 2, head + 2, size / 2, size - head / 2 - 1, kPinColor, 2);
  Image1.Refresh();
}

}  // namespace monitor_window
