/*
 * Makes GDI brushes and fonts on first request and keeps them for reuse. Brushes are looked up by
 * colour in a map; fonts are found by a linear search over (font, dpi) pairs. The cache keeps
 * ownership of every handle, so callers select the handles but never delete them.
 */
#include "ui/win32/gdi_cache.h"

#include <algorithm>
#include <cmath>

#include "common/utf.h"

namespace ui::win32 {

HBRUSH GdiCache::Brush(COLORREF color) {
  // operator[] inserts an empty holder for a colour not seen before, so only the first call
  // creates the brush. If CreateSolidBrush fails, the holder stays empty and the next call tries
  // again.
  auto& brush = brushes_[color];
  if (!brush) brush.reset(CreateSolidBrush(color));
  return brush.get();
}

HFONT GdiCache::Font(const ui::Font& font, int dpi) {
  auto it = std::find_if(fonts_.begin(), fonts_.end(),
                         [&](const SizedFont& entry) { return entry.dpi == dpi && entry.font == font; });
  if (it != fonts_.end()) return it->handle.get();
  LOGFONTW description{};
  // A negative height asks for the character height, which is what a point size measures.
  description.lfHeight = -static_cast<LONG>(std::lround(font.size * dpi / 72.0));
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic ? TRUE : FALSE;
  description.lfUnderline = font.underline ? TRUE : FALSE;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring face = common::Widen(font.name);
  // copy writes at most LF_FACESIZE-1 characters and adds no terminator; the zeroed LOGFONTW
  // supplies it, and longer names are cut short.
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  fonts_.push_back(SizedFont{font, dpi, platform::win32::UniqueFont(CreateFontIndirectW(&description))});
  return fonts_.back().handle.get();
}

}  // namespace ui::win32
