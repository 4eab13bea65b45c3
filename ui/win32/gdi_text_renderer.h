#pragma once
// Canvas text drawn by GDI: the pixels under the text go into a DIB section,
// GDI draws the text there, and they come back into the canvas.
#include <windows.h>

#include "platform/win32/handles.h"
#include "ui/canvas.h"
#include "ui/win32/gdi_cache.h"

namespace ui::win32 {

class GdiTextRenderer final : public ui::TextRenderer {
 public:
  explicit GdiTextRenderer(GdiCache& gdi) : gdi_(gdi) {}

  void Draw(ui::Canvas& canvas, int x, int y, std::string_view text, ui::Color color,
            const ui::Font& font) override;
  ui::TextSize Measure(std::string_view text, const ui::Font& font, int dpi) override;

 private:
  // The one memory device context that every drawing and measuring uses:
  // under Wine each new one costs the display driver a graphics context, and
  // the tray icons draw text every tick.
  HDC MemoryDc();

  GdiCache& gdi_;
  platform::win32::UniqueCreatedDc dc_;
};

}  // namespace ui::win32
