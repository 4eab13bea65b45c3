/*
 * Implements the gradient bar: setters store the range, value and look, and most of them repaint
 * the whole image into the canvas and then refresh. StoreValue is the one path for a new value,
 * whether it comes from SetValue or from a mouse drag; it raises the events in a fixed order.
 * Paint keeps a cached vertical background gradient, draws the fill columns and the label on a
 * copy of it, and copies that surface inside the frame. ValueLook lets a non-mouse value skip the
 * repaint when the visible result is what was last painted.
 */
#include "controls/vk_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/numbers.h"
#include "ui/app.h"

namespace controls {
namespace {

// The frame's width on each side, turned into pixels by SurfaceLeft and SurfaceTop when
// DisplayBorder is on.
constexpr int kBorderTwips = 15;
constexpr ui::Color kSingleLineBorder = ui::Rgb(0, 0, 0);

// Rounds half to even at `digits` decimals, as the labels have always shown.
double RoundHalfEven(double value, int digits) {
  // For example, 0.125 at 2 digits scales to 12.5, rounds to the even 12 and gives 0.12.
  const double scale = std::pow(10.0, digits);
  const double scaled = value * scale;
  // A scale that overflows, such as a huge value or many digits, leaves the value unrounded.
  if (!std::isfinite(scaled)) return value;
  return common::RoundHalfEven(scaled) / scale;
}

// Up to 15 significant digits, no trailing zeros, "1E+15" style exponents.
std::string NumberText(double value) {
  char buffer[32];
  // A negative zero is printed as 0, so the label never shows "-0".
  std::snprintf(buffer, sizeof buffer, "%.15G", value == 0 ? 0.0 : value);
  return buffer;
}

// Copies `source` into `target` with its top-left corner at (left, top).
void CopyInto(const ui::Canvas& source, ui::Canvas& target, int left, int top) {
  // Columns are clipped at the target's right edge and rows at its bottom; a negative corner
  // copies nothing.
  const int columns = std::min(source.Width(), target.Width() - left);
  if (columns <= 0 || left < 0 || top < 0) return;
  for (int y = 0; y < source.Height() && top + y < target.Height(); ++y) {
    const std::uint32_t* from = source.Pixels() + static_cast<std::size_t>(y) * source.Width();
    std::copy(from, from + columns,
              target.MutablePixels() + static_cast<std::size_t>(top + y) * target.Width() + left);
  }
}

}  // namespace

vkBar::vkBar(ui::Container& parent, std::string name, int index)
    : ui::CanvasControl(parent, std::move(name), index) {
  // The bar starts with its parent's font only when the parent is a Widget.
  if (const auto* container = dynamic_cast<const ui::Widget*>(&parent)) {
    ui::Widget::SetFont(container->Font());
  }
  SetForeColor(0x404040);
  SetBackColor(0xFF8080);
  // The bar takes its own mouse moves: dragging sets the value.
  OnMouseMove = [this](ui::MouseButton buttons, int, int x, int y) {
    MouseMoved(static_cast<int>(buttons), x, y);
  };
  Redraw();
}

void vkBar::SetMin(double min) { min_ = min; }

void vkBar::SetMax(double max) {
  if (max <= min_) return;
  max_ = max;
}

double vkBar::Clamped(double value) const {
  if (value < min_) value = min_;
  if (value > max_) value = max_;
  return value;
}

void vkBar::SetValue(double value) { StoreValue(Clamped(value), false); }

// Events fire even when the value is unchanged, and min and max are matched exactly. The mouse
// path repaints before OnInteractionComplete and OnChange. The other path repaints only when there
// is no image yet or the look differs from the one painted.
void vkBar::StoreValue(double value, bool byMouse) {
  const double old = value_;
  value_ = value;
  if (byMouse) {
    Redraw();
    ui::Raise(OnInteractionComplete, old, value);
  }
  ui::Raise(OnChange, old, value);
  if (value == min_) ui::Raise(OnValueIsMin, min_);
  if (value == max_) ui::Raise(OnValueIsMax, max_);
  if (!byMouse && !(HasImage() && LookOfValue() == painted_)) Redraw();
}

vkBar::ValueLook vkBar::LookOfValue() const {
  const double range = max_ - min_;
  if (range == 0 || SurfaceWidth() <= 0 || SurfaceHeight() <= 0) return {};
  // For example, with 1..100, value 50 and a 99-pixel surface, 49/99*99 plus 0.0001 floors to
  // column 49. In whole-width mode the span is stored as 0, so only the column and the text decide
  // a repaint.
  const double fill = (value_ - min_) / range * SurfaceWidth() + 0.0001;
  return {static_cast<int>(std::floor(fill)), LabelText(), gradientMode_ == kGradientWholeWidth ? 0 : fill};
}

void vkBar::SetDecimals(int decimals) {
  // Rounding takes no negative digit count; more than 22 digits show nothing new.
  decimals_ = std::clamp(decimals, 0, kMaxDecimals);
  Redraw();
}

void vkBar::SetFont(const ui::Font& font) {
  ui::Widget::SetFont(font);
  Redraw();
}

std::string vkBar::LabelText() const {
  const double range = max_ - min_;
  if (range == 0) return {};
  switch (static_cast<Label>(displayLabel_)) {
    case Label::Percent:
      // For example, with 1..100 and value 50 at 2 decimals, 100*49/99 = 49.4949… gives "49.49 %".
      return NumberText(RoundHalfEven(100 * (value_ - min_) / range, decimals_)) + " %";
    case Label::Value:
      return NumberText(RoundHalfEven(value_, decimals_));
    case Label::ValueOfMax:
      return NumberText(RoundHalfEven(value_, decimals_)) + "/" + NumberText(max_);
    case Label::None:
      break;
  }
  return {};
}

// Border style 1 shrinks the surface by one pixel on each side for the black line.
int vkBar::BorderInset() const { return borderStyle_ == 1 ? 1 : 0; }

int vkBar::SurfaceLeft() const { return displayBorder_ ? Pixels(kBorderTwips) : 0; }
int vkBar::SurfaceTop() const { return displayBorder_ ? Pixels(kBorderTwips) : 0; }
int vkBar::SurfaceWidth() const {
  return std::max(0, Image().Width() - 2 * (SurfaceLeft() + BorderInset()));
}
int vkBar::SurfaceHeight() const {
  return std::max(0, Image().Height() - 2 * (SurfaceTop() + BorderInset()));
}

void vkBar::Redraw() {
  Paint();
  Refresh();
}

void vkBar::Paint() {
  painted_ = LookOfValue();
  ui::Canvas& image = Image();
  const int w = SurfaceWidth();
  const int h = SurfaceHeight();
  image.Clear(BorderColor());
  if (borderStyle_ == 1 && w > 0 && h > 0) {
    image.FillRect(SurfaceLeft(), SurfaceTop(), image.Width() - SurfaceLeft(), image.Height() - SurfaceTop(),
                   kSingleLineBorder);
  }
  if (w <= 0 || h <= 0) return;

  // The surface is its own canvas so that the rows and columns the drawing
  // reaches past its edge are clipped there, not painted over the frame.
  if (background_.Width() != w || background_.Height() != h || backgroundTop_ != backColorTop_ ||
      backgroundBottom_ != backColorBottom_) {
    background_ = ui::Canvas(w, h);
    // The row at y == h lies past the surface and is clipped by the canvas.
    for (int y = 0; y <= h; ++y) {
      background_.Line(0, y, w, y, ui::Blend(backColorBottom_, backColorTop_, static_cast<double>(y) / h));
    }
    backgroundTop_ = backColorTop_;
    backgroundBottom_ = backColorBottom_;
  }
  // The fill and the label are drawn on a copy, so the cached background stays clean for the next
  // paint.
  ui::Canvas surface = background_;
  surface.SetDpi(Scale().dpi);

  const double range = max_ - min_;
  if (range != 0) {
    // In whole-width mode the fill reveals part of one full-width gradient; otherwise the whole
    // gradient is squeezed into the filled columns.
    const double span = gradientMode_ == kGradientWholeWidth ? w : painted_.gradientSpan;
    const int last = painted_.lastColumn;
    // Columns 0 through lastColumn are filled; a lastColumn of -1 fills none.
    for (int x = 0; x <= last && x <= w; ++x) {
      surface.Line(x, 0, x, h, ui::Blend(leftColor_, rightColor_, x / span));
    }

    const std::string& text = painted_.text;
    if (!text.empty()) {
      const ui::TextSize size = ui::CurrentBackend().Text().Measure(text, Font(), surface.Dpi());
      // An alignment outside 1..9 falls back to top left. For example, 8 gives cell 7, which is
      // column 1 and row 2: centred at the bottom.
      const int cell = alignment_ >= 1 && alignment_ <= 9 ? alignment_ - 1 : 0;
      const int column = cell % 3;
      const int row = cell / 3;
      const int free = w - size.width;
      const int x = (column == 0 ? 0 : column == 1 ? free / 2 : free) + offsetX_;
      const int y = (row == 0 ? 0 : row == 1 ? (h - size.height) / 2 : h - size.height) + offsetY_;
      surface.Text(x, y, text, ForeColor(), Font());
    }
  }

  const int inset = BorderInset();
  CopyInto(surface, image, SurfaceLeft() + inset, SurfaceTop() + inset);
}

void vkBar::MouseMoved(int buttons, int x, int /*y*/) {
  const int w = SurfaceWidth();
  if (!interactiveControl_ || buttons != interactiveButton_ || w == 0) return;
  // The mouse x, in twips, is turned into pixels relative to the surface and held to 0..w.
  const int px = std::clamp(Pixels(x) - SurfaceLeft() - BorderInset(), 0, w);
  // For example, with max 100 and a 200-pixel surface, pixel 50 gives 25, and pixel 199 snaps to
  // max.
  StoreValue(Clamped(px == w - 1 ? max_ : max_ / w * px), true);
}

}  // namespace controls
