/*
 * Rasterises into a flat, row-major vector of 0x00RRGGBB pixels. Colours pass through ResolveColor
 * on the way in, so system colours are stored as plain RGB. Drawing that falls outside the image
 * is clipped, pixel by pixel in Plot and as a rectangle in FillRect. Text is the one operation
 * handed to the backend's renderer.
 */
#include "ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/app.h"

namespace ui {

Color Blend(Color from, Color to, double t) {
  // Each channel is interpolated, rounded and clamped: red 0 to 255 at t = 0.5 gives 127.5, which
  // rounds to 128, and a t outside 0..1 still yields a byte.
  auto channel = [t](int a, int b) { return std::clamp(static_cast<int>(std::nearbyint(a + (b - a) * t)), 0, 255); };
  return Rgb(channel(RedOf(from), RedOf(to)), channel(GreenOf(from), GreenOf(to)), channel(BlueOf(from), BlueOf(to)));
}

Canvas::Canvas(int width, int height, Color fill) { Resize(width, height, fill); }

std::uint32_t Canvas::ToPixel(Color color) {
  const Color c = ResolveColor(color);
  return static_cast<std::uint32_t>(RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c));
}

Color Canvas::FromPixel(std::uint32_t pixel) {
  return Rgb(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
             static_cast<int>(pixel & 0xFF));
}

void Canvas::Resize(int width, int height, Color fill) {
  // Negative sizes become an empty image.
  width = std::max(0, width);
  height = std::max(0, height);
  // An unchanged size returns early, so `fill` is not applied and every pixel stays.
  if (width == width_ && height == height_) return;
  std::vector<std::uint32_t> resized(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                     ToPixel(fill));
  // The overlap is copied row by row because the row stride changes: going from 4x2 to 2x3 copies
  // the first two pixels of rows 0 and 1, and row 2 keeps `fill`.
  const int keepWidth = std::min(width, width_);
  const int keepHeight = std::min(height, height_);
  for (int y = 0; y < keepHeight; ++y) {
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keepWidth,
                resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
  }
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
}

void Canvas::Clear(Color color) { std::fill(pixels_.begin(), pixels_.end(), ToPixel(color)); }

void Canvas::Plot(int x, int y, std::uint32_t pixel) {
  // Points outside the image are silently dropped, which lets a wide pen run past the edges.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = pixel;
}

void Canvas::SetPixel(int x, int y, Color color) { Plot(x, y, ToPixel(color)); }

Color Canvas::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return FromPixel(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

void Canvas::Line(int x1, int y1, int x2, int y2, Color color, int width) {
  const std::uint32_t pixel = ToPixel(color);
  width = std::max(1, width);
  // A wide line is a square pen dragged along the thin one, centred on it.
  const int before = (width - 1) / 2;
  const int after = width / 2;
  // An integer Bresenham line for every direction, with dy kept negative so that one error term
  // decides the x step, the y step or both.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (width == 1) {
      Plot(x1, y1, pixel);
    } else {
      for (int py = y1 - before; py <= y1 + after; ++py)
        for (int px = x1 - before; px <= x1 + after; ++px) Plot(px, py, pixel);
    }
    // The check follows the plot, so both end points are drawn and a zero-length line draws one
    // point.
    if (x1 == x2 && y1 == y2) break;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x1 += sx;
    if (twice <= dx) error += dx, y1 += sy;
  }
}

void Canvas::FillRect(int left, int top, int right, int bottom, Color color) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  // A rectangle that is empty or inverted after clipping draws nothing.
  if (left >= right || top >= bottom) return;
  const std::uint32_t pixel = ToPixel(color);
  for (int y = top; y < bottom; ++y) {
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + left, row + right, pixel);
  }
}

void Canvas::Text(int x, int y, std::string_view text, Color color, const Font& font) {
  // The canvas itself is passed, so the renderer can draw at its Dpi.
  CurrentBackend().Text().Draw(*this, x, y, text, color, font);
}

}  // namespace ui
