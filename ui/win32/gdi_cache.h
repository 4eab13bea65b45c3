#pragma once
// Brushes and fonts are made once per colour and per font and shared by every
// window; they live as long as the backend.
#include <windows.h>

#include <map>
#include <utility>
#include <vector>

#include "platform/win32/handles.h"
#include "ui/types.h"

namespace ui::win32 {

class GdiCache {
 public:
  HBRUSH Brush(COLORREF color);
  // `font` for a window shown at `dpi`: its points are that many pixels.
  HFONT Font(const ui::Font& font, int dpi);

 private:
  struct SizedFont {
    ui::Font font;
    int dpi;
    platform::win32::UniqueFont handle;
  };
  std::map<COLORREF, platform::win32::UniqueBrush> brushes_;
  std::vector<SizedFont> fonts_;
};

}  // namespace ui::win32
