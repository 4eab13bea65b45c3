#pragma once
// The tab strip: a row of tabs above a framed page. Each tab is a left edge,
// a stretched middle with its caption and a right edge, plus an optional close
// button; the active tab stands 15 twips higher than the others and shows its
// caption in bold. A small arrow at the right end lists every tab in a popup
// menu. The pieces are laid out in twips and painted into the control's
// canvas, so a test sees the same geometry and pixels as the screen.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/menu.h"

namespace controls {

class TarvelTab : public ui::CanvasControl {
 public:
  static constexpr int kDefaultTabHeight = 300;
  static constexpr int kPopupEntries = 100;
  static constexpr int kCloseSize = 180;  // twips, square

  struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
    bool operator==(const Rect&) const = default;
  };

  // Where a tab's pieces stand, in twips relative to the control, and how they look.
  struct TabPieces {
    Rect leftEdge, middle, rightEdge, caption, close;
    bool closeShown = false;
    bool hoverPictures = false;  // the edges and middle show their hover look
    bool hoverClose = false;     // the close button shows its hover look
  };

  TarvelTab(ui::Container& parent, std::string name, int index = -1);

  // --- tabs; indexes start at 1 and stay with their tab ---
  // A tab at the highest index + 1; an empty caption becomes "Tab <index>".
  int AddTab(std::string caption = {});
  void AddTabs(const std::vector<std::string>& captions);
  // The other tabs keep their indexes and close up.
  void RemoveTab(int index);
  void RemoveAllTabs();
  // The lowest and highest piece index; the hidden template counts as 0.
  int TabLBound() const { return 0; }
  int TabUBound() const { return tabs_.empty() ? 0 : tabs_.rbegin()->first; }
  bool HasTab(int index) const { return tabs_.contains(index); }

  int ActiveTab() const { return activeTab_; }
  // Raises no click.
  void SetActiveTab(int index);
  int HoveredTab() const { return hoveredTab_; }

  // "" for an index without a tab; setting one is ignored.
  const std::string& TabCaption(int index) const;
  void SetTabCaption(int index, std::string caption);
  const std::string& TabTag(int index) const;
  void SetTabTag(int index, std::string tag);
  const std::string& TabTooltip(int index) const;
  void SetTabTooltip(int index, std::string tooltip);
  // The active tab's caption: the page the user sees, as a screen reader
  // names a tab strip by its selected tab; "" when no tab is active.
  std::string AccessibleText() const override { return TabCaption(activeTab_); }

  // --- properties ---
  // The captions' font; tabs added from now on take it.
  const std::string& FontName() const { return fontName_; }
  void SetFontName(std::string name);
  // Kept by file name; the row is painted in the back colour.
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string path) { picture_ = std::move(path); }
  bool CloseButton() const { return closeButton_; }
  void SetCloseButton(bool shown);
  // The height of the tab row; 0 means the default.
  int TH() const { return tabHeight_; }
  void SetTH(int twips);
  ui::Color BlurForeColor() const { return blurForeColor_; }
  void SetBlurForeColor(ui::Color color);
  ui::Color ActiveForeColor() const { return activeForeColor_; }
  void SetActiveForeColor(ui::Color color);
  ui::Color AllTabsForeColor() const { return allTabsForeColor_; }
  void SetAllTabsForeColor(ui::Color color);

  // --- geometry, for the owner and for tests ---
  const TabPieces* Pieces(int index) const;
  // The page frame below the tab row, and the all-tabs arrow.
  Rect Box() const;
  Rect AllTabsLabel() const;
  // The popup of the all-tabs arrow: entry i stands for tab i + 1.
  ui::MenuItem& PM() { return *popup_; }
  ui::MenuItem& PMTabArray(int entry) { return *entries_.at(static_cast<std::size_t>(entry)); }

  // Events, with the tab index; RightClick gets 0 for the empty area.
  std::function<void(int)> OnTabClick;
  std::function<void(int)> OnTabDblClick;
  std::function<void(int)> OnTabRightClick;
  std::function<void(int)> OnTabClose;

 protected:
  void Paint() override;
  void BackColorChanged() override { Redraw(); }
  // The captions' twips are measured from pixels: measured again.
  void ScaleChanged() override {
    ui::CanvasControl::ScaleChanged();
    Layout();
  }

 private:
  struct Tab {
    std::string caption, tag, tooltip;
    std::string fontName;  // the strip's font when the tab was added
    TabPieces pieces;
  };
  // What lies under a point, front-most first.
  struct Hit {
    enum class Kind { Nothing, Piece, Close, AllTabs } kind = Kind::Nothing;
    int tab = 0;
    bool operator==(const Hit&) const = default;
  };

  Tab* Find(int index);
  const Tab* Find(int index) const;
  static ui::Font CaptionFont(const Tab& tab, bool active);
  void BringToFront(int index);
  // Gives a tab its normal or hover look; true when that changed it.
  bool SetLook(int index, bool hover, bool hoverClose);
  void SetNormalPictures(int index) { SetLook(index, false, false); }
  void Layout();
  void Redraw();
  Hit HitAt(int x, int y) const;

  void MouseDown(ui::MouseButton button, int x, int y);
  void MouseUp(ui::MouseButton button, int x, int y);
  void MouseMove(int x, int y);
  void DblClick();
  void ClickTab(int index);
  void ShowAllTabs();

  struct PixelBox {
    int left, top, right, bottom;  // right and bottom exclusive
  };
  PixelBox ToPixels(const Rect& rect) const;
  void PaintTab(ui::Canvas& image, const Tab& tab, bool active);

  std::map<int, Tab> tabs_;
  std::vector<int> zOrder_;  // back to front
  int activeTab_ = 0;
  int hoveredTab_ = 0;
  Hit pressed_;
  Hit lastDown_;

  bool closeButton_ = false;
  ui::Color blurForeColor_ = 0;
  ui::Color activeForeColor_ = 0;
  std::string picture_;
  int tabHeight_ = kDefaultTabHeight;
  ui::Color allTabsForeColor_ = 0x80000007;
  std::string fontName_ = "MS Shell Dlg";

  // Declared in this order so that the entries go before the popup they are in.
  std::unique_ptr<ui::MenuItem> popup_;
  std::vector<std::unique_ptr<ui::MenuItem>> entries_;
};

}  // namespace controls
