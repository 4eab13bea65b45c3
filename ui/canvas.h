#pragma once
// A persistent pixel image. Lines, points and fills are rasterised here, in
// portable code, so a drawing looks the same in a test and on screen; text is
// drawn by the backend's TextRenderer.
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/types.h"

namespace ui {

class Canvas;

// The colour a share `t` (0..1) of the way from `from` to `to`, per channel.
Color Blend(Color from, Color to, double t);

struct TextSize {
  int width = 0;
  int height = 0;
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  virtual void Draw(Canvas& canvas, int x, int y, std::string_view text, Color color,
                        const Font& font) = 0;
  // In pixels of a window shown at `dpi`.
  virtual TextSize Measure(std::string_view text, const Font& font, int dpi) = 0;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Color fill = Rgb(255, 255, 255));

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Keeps the top-left part of the image; new pixels get `fill`.
  void Resize(int width, int height, Color fill);
  void Clear(Color color);
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;  // 0 outside the image
  // Both end points are drawn; width > 1 widens the line to a square pen.
  void Line(int x1, int y1, int x2, int y2, Color color, int width = 1);
  // Fills [left, right) x [top, bottom), clipped to the image.
  void FillRect(int left, int top, int right, int bottom, Color color);
  // Text at the canvas's DPI: a font's points are more pixels on a sharper screen.
  void Text(int x, int y, std::string_view text, Color color, const Font& font);
  int Dpi() const { return dpi_; }
  void SetDpi(int dpi) { dpi_ = dpi; }

  // Pixels row by row from the top, each 0x00RRGGBB (the order a 32-bit DIB
  // uses), so a backend can blit them as they are.
  const std::uint32_t* Pixels() const { return pixels_.data(); }
  std::uint32_t* MutablePixels() { return pixels_.data(); }

  static std::uint32_t ToPixel(Color color);
  static Color FromPixel(std::uint32_t pixel);

 private:
  void Plot(int x, int y, std::uint32_t pixel);

  int width_ = 0;
  int height_ = 0;
  int dpi_ = DpiScale::kStandardDpi;
  std::vector<std::uint32_t> pixels_;
};

// A mouse pointer of the program's own drawing: the pixels of `transparent`
// let the screen show through, and (hotX, hotY) is the point that acts.
struct PointerPicture {
  Canvas image;
  Color transparent = 0;
  int hotX = 0, hotY = 0;
};

}  // namespace ui
