#pragma once
// How a skin restyles the main window: its colours, found through the
// names the window gives its controls, and its background picture, tiled
// over the page that is shown and handed on from page to page.
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "skins/kept_colours.h"
#include "skins/skin_file.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skins {

// The mark of a background that is not on any page yet.
inline constexpr int kNoBackgroundPage = -10;

class SkinApplier {
 public:
  // `pages` are the page frames the background may lie on (page 0 first);
  // `author` the label under the skin list.
  SkinApplier(ui::Form& form, ui::ControlArray<ui::Frame>& pages, ui::Label& author, i18n::AnsiDecoder ansi);

  // Applies the skin in `folder`, or the built-in colours when the path ends
  // in "None". A picture that cannot be decoded leaves the pages without one;
  // the colours stay applied.
  void LoadSkin(const std::string& folder);
  // Lays the skin's picture over the page that carries the background.
  void TileBackground();
  // The page `page` is about to be shown: the background moves to it.
  void MoveBackground(int page);

  // The skin's "main.bmp", empty when it has none; the monitor window paints
  // its corner of the background from it.
  const std::string& SkinPicturePath() const { return picturePath_; }
  // The background as the page that holds it shows it, tiled; null when the
  // skin has none. The monitor window paints its corner from it.
  std::shared_ptr<const ui::Canvas> PagePicture() const;
  const SkinColours& Colours() const { return colours_; }
  const KeptColours& Kept() const { return kept_; }
  int BackgroundPage() const { return backgroundPage_; }

  // The kept colours changed: the window hands them to its graphs.
  std::function<void(const KeptColours&)> OnKeptColours;
  // The skin is applied: one sampling tick redraws graphs and bars.
  std::function<void()> OnApplied;

 private:
  void ApplyColours(bool none);
  void ColourByName(ui::Control& control);
  void ClearPictures();

  ui::Form& form_;
  ui::ControlArray<ui::Frame>& pages_;
  ui::Label& author_;
  i18n::AnsiDecoder ansi_;
  SkinColours colours_ = NoneColours();
  KeptColours kept_;
  std::string picturePath_;
  // The decoded picture and the tiled page image made from it.
  std::shared_ptr<const ui::Canvas> picture_;
  int backgroundPage_ = kNoBackgroundPage;
};

// `picture` drawn at every place of the tiling over an image of the page's
// size in pixels at `scale`, filled with `back` first. The picture keeps its
// own pixels at every scale, so it stays sharp.
ui::Canvas TiledPage(const ui::Canvas& picture, int pageWidthTwips, int pageHeightTwips, ui::DpiScale scale,
                     ui::Color back);

}  // namespace skins
