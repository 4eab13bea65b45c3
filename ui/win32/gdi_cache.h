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
  explicit GdiCache(int dpiY) : dpiY_(dpiY) {}

  HBRUSH Brush(COLORREF color);
  HFONT Font(const ui::Font& font);

 private:
  int dpiY_;
  std::map<COLORREF, platform::win32::UniqueBrush> brushes_;
  std::vector<std::pair<ui::Font, platform::win32::UniqueFont>> fonts_;
};

}  // namespace ui::win32
