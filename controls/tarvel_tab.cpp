/*
 * Keeps numbered tabs in a map, lays each one out in twips as a left edge, a middle holding the
 * caption and an optional close box, and a right edge, and paints them into the control's canvas
 * above a framed page. Every change to tabs or geometry goes through Layout, which recomputes each
 * tab's pieces, keeps the active tab last in zOrder_ and repaints through Redraw. The mouse
 * handlers find what lies under the cursor with HitAt, front tab first, and raise the tab events.
 * zOrder_ must hold exactly the indices present in tabs_, because HitAt and Paint look each one up
 * with at(). A hidden popup menu, filled on demand, lists tabs 1 to kPopupEntries for the all-tabs
 * arrow.
 */
#include "controls/tarvel_tab.h"

#include <algorithm>
#include <utility>

#include "ui/app.h"
#include "ui/form.h"

namespace controls {
namespace {

// All geometry here is in twips; ToPixels converts it for painting.
constexpr int kEdgeWidth = 30;
constexpr int kCaptionMargin = 90;  // between a middle's left end and its caption
constexpr int kInactiveDrop = 15;   // inactive tabs stand this much lower
constexpr double kCaptionPoints = 8;
// The all-tabs arrow: a small triangle pointing down in a square of its own,
// drawn with lines, since a symbol font may be missing (it then shows a
// letter) and its glyph is measured by another font than it is drawn with.
constexpr int kAllTabsTwips = 195;

constexpr ui::Color kButtonShadow = 0x80000010;
constexpr ui::Color kWhite = ui::Rgb(255, 255, 255);
constexpr ui::Color kHoverFace = ui::Rgb(255, 226, 170);
constexpr ui::Color kCloseHoverFace = ui::Rgb(214, 52, 52);

// A static, so callers may keep the returned reference after a lookup of a missing tab.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

TarvelTab::TarvelTab(ui::Container& parent, std::string name, int index)
    : ui::CanvasControl(parent, std::move(name), index),
      popup_(std::make_unique<ui::MenuItem>(parent.OwnerForm(), "PM", "PM")) {
  // The entries below are hidden too; ShowAllTabs makes visible only those that have a caption.
  popup_->SetVisible(false);  // a popup only, never in the menu bar
  entries_.reserve(kPopupEntries);
  for (int entry = 0; entry < kPopupEntries; ++entry) {
    auto item = std::make_unique<ui::MenuItem>(*popup_, "PMTabArray", "", entry);
    item->SetVisible(false);
    item->OnClick = [this, entry] {
      // Entry n stands for tab n + 1, so a removed tab's entry does nothing.
      if (HasTab(entry + 1)) ClickTab(entry + 1);
    };
    entries_.push_back(std::move(item));
  }
  OnMouseDown = [this](ui::MouseButton button, int, int x, int y) { MouseDown(button, x, y); };
  OnMouseUp = [this](ui::MouseButton button, int, int x, int y) { MouseUp(button, x, y); };
  OnMouseMove = [this](ui::MouseButton, int, int x, int y) { MouseMove(x, y); };
  OnDblClick = [this] { DblClick(); };
  Redraw();
}

// --- tabs ---

int TarvelTab::AddTab(std::string caption) {
  // An empty caption becomes "Tab <index>", for example "Tab 3".
  const int index = TabUBound() + 1;
  Tab& tab = tabs_[index];
  tab.caption = caption.empty() ? "Tab " + std::to_string(index) : std::move(caption);
  // The font name is copied at creation, so SetFontName affects only tabs added after it.
  tab.fontName = fontName_;
  // A new tab starts frontmost, until Layout puts the active one back on top.
  zOrder_.push_back(index);
  Layout();
  return index;
}

void TarvelTab::AddTabs(const std::vector<std::string>& captions) {
  for (const std::string& caption : captions) AddTab(caption);
}

void TarvelTab::RemoveTab(int index) {
  // erase returns 0 for an unknown index, which makes removal a no-op without a relayout.
  if (!tabs_.erase(index)) return;
  std::erase(zOrder_, index);
  Layout();
}

void TarvelTab::RemoveAllTabs() {
  // Counts down from TabUBound to 1, relaying out after each removal; indices that are absent are
  // skipped by RemoveTab.
  for (int index = TabUBound(); index >= 1; --index) RemoveTab(index);
}

void TarvelTab::SetActiveTab(int index) {
  // The index is kept even when no such tab exists; it is only raised in front when it does.
  activeTab_ = index;
  if (HasTab(index)) BringToFront(index);
  Layout();
}

TarvelTab::Tab* TarvelTab::Find(int index) {
  const auto it = tabs_.find(index);
  return it == tabs_.end() ? nullptr : &it->second;
}

const TarvelTab::Tab* TarvelTab::Find(int index) const {
  const auto it = tabs_.find(index);
  return it == tabs_.end() ? nullptr : &it->second;
}

const std::string& TarvelTab::TabCaption(int index) const {
  const Tab* tab = Find(index);
  return tab ? tab->caption : Empty();
}

void TarvelTab::SetTabCaption(int index, std::string caption) {
  if (Tab* tab = Find(index)) {
    tab->caption = std::move(caption);
    Layout();
  }
}

const std::string& TarvelTab::TabTag(int index) const {
  const Tab* tab = Find(index);
  return tab ? tab->tag : Empty();
}

void TarvelTab::SetTabTag(int index, std::string tag) {
  if (Tab* tab = Find(index)) {
    tab->tag = std::move(tag);
    Layout();
  }
}

const std::string& TarvelTab::TabTooltip(int index) const {
  const Tab* tab = Find(index);
  return tab ? tab->tooltip : Empty();
}

void TarvelTab::SetTabTooltip(int index, std::string tooltip) {
  if (Tab* tab = Find(index)) {
    tab->tooltip = std::move(tooltip);
    // The tooltip on screen changes at once only when this tab is the one under the mouse.
    if (index == hoveredTab_) SetToolTipText(tab->tooltip);
    Layout();
  }
}

// --- properties ---

void TarvelTab::SetFontName(std::string name) { fontName_ = std::move(name); }

void TarvelTab::SetCloseButton(bool shown) {
  closeButton_ = shown;
  Layout();
}

void TarvelTab::SetTH(int twips) {
  // 0 restores kDefaultTabHeight.
  tabHeight_ = twips == 0 ? kDefaultTabHeight : twips;
  Layout();
}

void TarvelTab::SetBlurForeColor(ui::Color color) {
  blurForeColor_ = color;
  Redraw();
}

void TarvelTab::SetActiveForeColor(ui::Color color) {
  activeForeColor_ = color;
  Redraw();
}

void TarvelTab::SetAllTabsForeColor(ui::Color color) {
  allTabsForeColor_ = color;
  Redraw();
}

// --- geometry ---

const TarvelTab::TabPieces* TarvelTab::Pieces(int index) const {
  const Tab* tab = Find(index);
  return tab ? &tab->pieces : nullptr;
}

// The page lies under the tab row, filling the rest of the control.
TarvelTab::Rect TarvelTab::Box() const { return {0, tabHeight_, Width(), Height() - tabHeight_}; }

TarvelTab::Rect TarvelTab::AllTabsLabel() const {
  // A kAllTabsTwips square at the right end, centred vertically in the tab row.
  return {Width() - kAllTabsTwips, (tabHeight_ - kAllTabsTwips) / 2, kAllTabsTwips, kAllTabsTwips};
}

ui::Font TarvelTab::CaptionFont(const Tab& tab, bool active) {
  ui::Font font;
  font.name = tab.fontName;
  font.size = kCaptionPoints;
  font.bold = active;
  return font;
}

void TarvelTab::BringToFront(int index) {
  std::erase(zOrder_, index);
  zOrder_.push_back(index);
}

// Returns true only when the hover or close-hover state actually changed, so callers can skip a
// repaint; false for a missing tab.
bool TarvelTab::SetLook(int index, bool hover, bool hoverClose) {
  Tab* tab = Find(index);
  if (!tab || (tab->pieces.hoverPictures == hover && tab->pieces.hoverClose == hoverClose)) return false;
  tab->pieces.hoverPictures = hover;
  tab->pieces.hoverClose = hoverClose;
  return true;
}

// Tabs stand side by side from the left, each edge overlapping its
// neighbour's by 15 twips; the active one stands higher and in front.
void TarvelTab::Layout() {
  // Pieces are as tall as the tab row plus the drop, so an inactive tab, starting kInactiveDrop
  // lower, ends at the same bottom as the active one.
  const int rowHeight = tabHeight_ + kInactiveDrop;
  int x = 0;
  for (auto& [index, tab] : tabs_) {
    const bool active = index == activeTab_;
    const int top = active ? 0 : kInactiveDrop;
    TabPieces& pieces = tab.pieces;
    pieces.leftEdge = {x, top, kEdgeWidth, rowHeight};
    x += kEdgeWidth;

    const ui::TextSize text = ui::MeasureText(*this, tab.caption, CaptionFont(tab, active));
    const int labelWidth = text.width;
    const int labelHeight = text.height;
    // Centred in the visible part of the row; with tabHeight_ 300 and a caption 195 high, the top
    // is (315 - 195) / 2 = 60 for the active tab and (330 - 195) / 2 = 67 for an inactive one.
    pieces.caption = {x + kCaptionMargin, (tabHeight_ + top + kInactiveDrop - labelHeight) / 2, labelWidth,
                      labelHeight};

    const int middleWidth = labelWidth + 2 * kCaptionMargin + (closeButton_ ? kCloseSize : 0);
    pieces.middle = {pieces.caption.left - kCaptionMargin, top, middleWidth, rowHeight};
    // With a 600-wide caption and no close box, the first tab gets edges at 0 and 810 and a middle
    // from 30 to 810, and x ends at 825, so the next tab's left edge overlaps 15 twips of this
    // right edge.
    x += middleWidth - 15;
    pieces.rightEdge = {x + 15, top, kEdgeWidth, rowHeight};

    // Restores the close box that MouseUp hid during OnTabClose.
    pieces.closeShown = closeButton_;
    pieces.close = {pieces.rightEdge.left - kCloseSize - (active ? 30 : 15), active ? 60 : 75, kCloseSize,
                    kCloseSize};
    x += kEdgeWidth;
  }
  // Keeps the active tab drawn and hit-tested in front of its neighbours.
  if (HasTab(activeTab_)) BringToFront(activeTab_);
  Redraw();
}

// --- input ---

// The all-tabs arrow stays on top of tabs that run past the right end.
TarvelTab::Hit TarvelTab::HitAt(int x, int y) const {
  // Checked first so that the arrow wins over any tab running underneath it.
  if (AllTabsLabel().Contains(x, y)) return {Hit::Kind::AllTabs, 0};
  // Back of zOrder_ is frontmost, so overlapping edges go to the tab drawn on top.
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    const TabPieces& pieces = tabs_.at(*it).pieces;
    // The close box is tested before the tab's pieces because it lies inside the middle.
    if (pieces.closeShown && pieces.close.Contains(x, y)) return {Hit::Kind::Close, *it};
    for (const Rect* piece : {&pieces.leftEdge, &pieces.middle, &pieces.rightEdge, &pieces.caption}) {
      if (piece->Contains(x, y)) return {Hit::Kind::Piece, *it};
    }
  }
  return {};
}

void TarvelTab::MouseDown(ui::MouseButton button, int x, int y) {
  const Hit hit = HitAt(x, y);
  // Remembered for DblClick, whatever the button.
  lastDown_ = hit;
  if (button == ui::MouseButton::Left) pressed_ = hit;
  if (button == ui::MouseButton::Right) {
    const bool onTab = hit.kind == Hit::Kind::Piece || hit.kind == Hit::Kind::Close;
    // A right click on the arrow or on empty space reports tab 0.
    ui::Raise(OnTabRightClick, onTab ? hit.tab : 0);
  }
}

// A click is a press and a release on the same thing.
void TarvelTab::MouseUp(ui::MouseButton button, int x, int y) {
  if (button != ui::MouseButton::Left) return;
  const Hit pressed = std::exchange(pressed_, Hit{});
  // The release must hit the same kind and the same tab as the press; pressed_ is cleared either
  // way.
  if (pressed.kind == Hit::Kind::Nothing || !(HitAt(x, y) == pressed)) return;
  switch (pressed.kind) {
    case Hit::Kind::Piece:
      ClickTab(pressed.tab);
      break;
    case Hit::Kind::Close:
      // The tab stays; the owner decides whether it goes.
      if (Tab* tab = Find(pressed.tab)) tab->pieces.closeShown = false;
      Redraw();
      ui::Raise(OnTabClose, pressed.tab);
      // Shows the close box again per CloseButton and drops the tab's pieces if the owner removed
      // it.
      Layout();
      break;
    case Hit::Kind::AllTabs:
      ShowAllTabs();
      break;
    case Hit::Kind::Nothing:
      break;
  }
}

void TarvelTab::DblClick() {
  // Only a double click that went down on a tab's pieces counts; close boxes and the arrow are
  // ignored.
  if (lastDown_.kind == Hit::Kind::Piece) ui::Raise(OnTabDblClick, lastDown_.tab);
}

void TarvelTab::MouseMove(int x, int y) {
  const Hit hit = HitAt(x, y);
  // Moves over the arrow or empty space leave the hover state as it was.
  if (hit.kind != Hit::Kind::Piece && hit.kind != Hit::Kind::Close) return;
  const int index = hit.tab;
  if (index == hoveredTab_ && tabs_.size() > 1) return;
  // Before any tab has been hovered, tab 1 is the one whose look is reset.
  const int previous = hoveredTab_ == 0 ? 1 : hoveredTab_;
  bool changed = SetLook(previous, false, false);
  // The active tab never gets the hover face; the close box lights up whenever close buttons are
  // shown.
  changed |= SetLook(index, index != activeTab_, closeButton_);
  if (index != hoveredTab_) SetToolTipText(tabs_.at(index).tooltip);
  hoveredTab_ = index;
  // A mouse resting on the only tab moves a lot; repaint only on a change.
  if (changed) Redraw();
}

void TarvelTab::ClickTab(int index) {
  // Layout below brings it to front as well once it is active; raising it here sets the order
  // before that.
  BringToFront(index);
  SetNormalPictures(index);
  SetNormalPictures(hoveredTab_);
  activeTab_ = index;
  Layout();
  // Raised after Layout, so a handler sees the new active tab already painted.
  ui::Raise(OnTabClick, index);
}

void TarvelTab::ShowAllTabs() {
  for (int entry = 0; entry < kPopupEntries; ++entry) {
    ui::MenuItem& item = *entries_[static_cast<std::size_t>(entry)];
    item.SetCaption(TabCaption(entry + 1));
    // Entries for missing tabs, or tabs with an empty caption, stay hidden; tabs past
    // kPopupEntries are not listed.
    item.SetVisible(!item.Caption().empty());
  }
  ui::CurrentBackend().PopupMenu(OwnerForm(), *popup_, nullptr);
}

// --- painting ---

void TarvelTab::Redraw() {
  // The canvas is painted first and then shown.
  Paint();
  Refresh();
}

TarvelTab::PixelBox TarvelTab::ToPixels(const Rect& rect) const {
  // Each corner is converted on its own, so right and bottom are exclusive pixel ends and adjacent
  // pieces meet without gaps.
  return {Pixels(rect.left), Pixels(rect.top), Pixels(rect.left + rect.width), Pixels(rect.top + rect.height)};
}

// Inactive tabs go behind the page frame, the active one in front of it, so
// that it opens onto the page.
void TarvelTab::Paint() {
  ui::Canvas& image = Image();
  image.Clear(ui::ResolveColor(BackColor()));
  for (int index : zOrder_) {
    if (index != activeTab_) PaintTab(image, tabs_.at(index), false);
  }

  const PixelBox box = ToPixels(Box());
  const ui::Color shadow = ui::ResolveColor(kButtonShadow);
  // Clamped so the frame's right and bottom lines stay on the canvas when twip rounding
  // overshoots.
  const int right = std::min(box.right, image.Width()) - 1;
  const int bottom = std::min(box.bottom, image.Height()) - 1;
  image.Line(0, box.top, right, box.top, shadow);
  image.Line(0, box.top, 0, bottom, shadow);
  image.Line(right, box.top, right, bottom, shadow);
  image.Line(0, bottom, right, bottom, shadow);

  if (const Tab* active = Find(activeTab_)) PaintTab(image, *active, true);

  const PixelBox label = ToPixels(AllTabsLabel());
  // Blanks out any tab that ran under the arrow before the arrow is drawn.
  image.FillRect(label.left, label.top, label.right, label.bottom, ui::ResolveColor(BackColor()));
  // Rows that shorten by a pixel at each end: half as high as wide.
  const int half = std::max(2, (label.right - label.left) / 4);
  const int centre = (label.left + label.right) / 2;
  const int top = (label.top + label.bottom) / 2 - half / 2;
  // Each row loses a pixel at each end: a label 13 pixels wide gives half 3 and rows 7, 5, 3 and 1
  // pixels wide.
  for (int row = 0; row <= half; ++row)
    image.Line(centre - half + row, top + row, centre + half - row, top + row, ui::ResolveColor(allTabsForeColor_));
}

void TarvelTab::PaintTab(ui::Canvas& image, const Tab& tab, bool active) {
  const TabPieces& pieces = tab.pieces;
  PixelBox outline = ToPixels(pieces.leftEdge);
  // One outline spans from the left edge to the right edge, covering the middle.
  outline.right = ToPixels(pieces.rightEdge).right;
  // An inactive tab ends on the page frame's top line.
  if (!active) outline.bottom = std::min(outline.bottom, ToPixels(Box()).top);

  const ui::Color back = ui::ResolveColor(BackColor());
  const ui::Color faceTop = active ? back : kWhite;
  const ui::Color faceBottom = active ? back : pieces.hoverPictures ? kHoverFace : ui::Blend(back, kWhite, 0.4);
  // The divisor is the row count minus one, so the last row takes faceBottom exactly; at least 1
  // so a one-row tab doesn't divide by zero.
  const int rows = std::max(1, outline.bottom - outline.top - 1);
  for (int y = outline.top; y < outline.bottom; ++y) {
    image.FillRect(outline.left, y, outline.right, y + 1,
                   ui::Blend(faceTop, faceBottom, static_cast<double>(y - outline.top) / rows));
  }

  // Rounded top corners, open at the bottom.
  const ui::Color shadow = ui::ResolveColor(kButtonShadow);
  const int last = outline.right - 1;
  image.Line(outline.left + 2, outline.top, last - 2, outline.top, shadow);
  image.SetPixel(outline.left + 1, outline.top + 1, shadow);
  image.SetPixel(last - 1, outline.top + 1, shadow);
  image.Line(outline.left, outline.top + 2, outline.left, outline.bottom - 1, shadow);
  image.Line(last, outline.top + 2, last, outline.bottom - 1, shadow);

  const PixelBox caption = ToPixels(pieces.caption);
  image.Text(caption.left, caption.top, tab.caption, ui::ResolveColor(active ? activeForeColor_ : blurForeColor_),
             CaptionFont(tab, active));

  if (pieces.closeShown) {
    const PixelBox close = ToPixels(pieces.close);
    // A hovered close box gets a red face and a white cross; otherwise only a shadow-coloured
    // cross is drawn.
    if (pieces.hoverClose) image.FillRect(close.left, close.top, close.right, close.bottom, kCloseHoverFace);
    const ui::Color cross = pieces.hoverClose ? kWhite : shadow;
    const int inset = 3;
    // Two diagonals, two pixels thick, inset 3 pixels from the box's sides.
    image.Line(close.left + inset, close.top + inset, close.right - 1 - inset, close.bottom - 1 - inset, cross, 2);
    image.Line(close.left + inset, close.bottom - 1 - inset, close.right - 1 - inset, close.top + inset, cross, 2);
  }
}

}  // namespace controls
