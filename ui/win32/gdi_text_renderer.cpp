/*
 * Draws and measures text with GDI for a canvas of 32-bit pixels. Draw clips the text's box to the
 * canvas, copies the canvas pixels under it into a DIB section and lets GDI draw the text over
 * them with a transparent background. It then copies the box back with the top byte cleared. Draw
 * and Measure share one lazily made memory DC and take their fonts from the GdiCache, at the
 * canvas's dpi or the given one.
 */
#include "ui/win32/gdi_text_renderer.h"

#include <algorithm>
#include <optional>
#include <cstring>
#include <string>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "ui/app.h"
#include "ui/win32/dib_section.h"

namespace ui::win32 {
namespace {

using platform::win32::ScopedSelectObject;

SIZE TextExtent(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

}  // namespace

HDC GdiTextRenderer::MemoryDc() {
  // Made compatible with the screen on first use; if creation fails, null is returned and the next
  // call tries again.
  if (!dc_) dc_.reset(CreateCompatibleDC(nullptr));
  return dc_.get();
}

void GdiTextRenderer::Draw(ui::Canvas& canvas, int x, int y, std::string_view text, ui::Color color,
                           const ui::Font& font) {
  const std::wstring wide = common::Widen(text);
  if (wide.empty()) return;
  const HDC dc = MemoryDc();
  if (!dc) return;
  ScopedSelectObject selectFont(dc, gdi_.Font(font, canvas.Dpi()));
  const SIZE size = TextExtent(dc, wide);
  // Italic glyphs reach beyond their advance; half a line of room keeps them whole.
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  // The extra half of the text height widens the box: text 50 pixels wide and 16 tall at x 10
  // reaches 10+50+8 = 68 before clipping.
  const int right = std::min<int>(x + size.cx + size.cy / 2, canvas.Width());
  const int bottom = std::min<int>(y + size.cy, canvas.Height());
  // The box lies wholly outside the canvas, or the text measured empty.
  if (left >= right || top >= bottom) return;
  const int width = right - left;
  const int height = bottom - top;

  std::optional<DibSection> dib = CreateDibSection(dc, width, height);
  if (!dib) return;
  std::uint32_t* box = dib->pixels;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
  const auto canvasRow = [&](int row) {
    return static_cast<std::size_t>(top + row) * static_cast<std::size_t>(canvas.Width()) +
           static_cast<std::size_t>(left);
  };
  for (int row = 0; row < height; ++row) {
    // The box starts as the canvas's own pixels, so GDI's antialiased edges blend with what is
    // really underneath.
    std::memcpy(box + static_cast<std::size_t>(row) * width, canvas.Pixels() + canvasRow(row), rowBytes);
  }
  {
    ScopedSelectObject selectSection(dc, dib->bitmap.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ui::ResolveColor(color));
    // Coordinates relative to the box; they are negative when the text starts left of or above the
    // canvas, so GDI clips those glyph parts.
    TextOutW(dc, x - left, y - top, wide.c_str(), static_cast<int>(wide.size()));
    // GDI may batch the drawing; the flush makes sure the pixels are written before they are read
    // back below.
    GdiFlush();
  }
  std::uint32_t* pixels = canvas.MutablePixels();
  for (int row = 0; row < height; ++row) {
    const std::uint32_t* from = box + static_cast<std::size_t>(row) * width;
    // GDI leaves the unused top byte as it likes; the canvas keeps it zero.
    std::transform(from, from + width, pixels + canvasRow(row), [](std::uint32_t p) { return p & 0xFFFFFFu; });
  }
}

ui::TextSize GdiTextRenderer::Measure(std::string_view text, const ui::Font& font, int dpi) {
  const HDC dc = MemoryDc();
  if (!dc) return {};
  ScopedSelectObject selectFont(dc, gdi_.Font(font, dpi));
  // The same cached font and DC as Draw, so a measured width matches the drawn one.
  const SIZE size = TextExtent(dc, common::Widen(text));
  return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

}  // namespace ui::win32
