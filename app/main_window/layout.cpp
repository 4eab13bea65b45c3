// The window's two layouts: normal, with a page area of a fixed size, and
// maximized, where the page area fills the window. The section column, the
// page area and the status bar follow the page size; each page places its
// own controls.
#include <algorithm>
#include <cmath>

#include "app/main_window/form5.h"

namespace app {
namespace {

// Twips.
constexpr int kButtonLeft = 180, kButtonTop = 240, kButtonWidth = 2440, kButtonHeight = 375, kButtonGap = 60;
constexpr int kLockButtonGap = 180;
constexpr int kPageAreaGap = 220;        // between the button column and the page area
constexpr int kMaximizedSideSpace = 3100;  // window width beyond the page
constexpr int kStatusHeight = 300;

}  // namespace

void Form5::Form_Resize() {
  if (state_.ExitRequested || !state_.LoadComplete || !Visible()) return;
  const ui::WindowState windowState = WindowState();
  if (windowState == ui::WindowState::Minimized) return;
  const Layout wanted = windowState == ui::WindowState::Maximized ? Layout::Maximized : Layout::Normal;
  if (wanted != layout_) ApplyLayout();
}

// The twips stay and the pixels change: the pages are laid out again (some
// measure their texts), the background tiled and the graphs drawn anew.
void Form5::Form_DpiChanged() {
  if (!state_.LoadComplete) return;
  state_.LoadComplete = false;
  SetControls(pageArea_.width, pageArea_.height);
  PlacePages();
  skin_.TileBackground();
  SampleNow();
  state_.LoadComplete = true;
}

void Form5::ImgMAX_Click() {
  state_.LoadComplete = false;
  const bool maximized = WindowState() == ui::WindowState::Maximized;
  const Layout wanted = maximized ? Layout::Maximized : Layout::Normal;
  if (wanted != layout_) {
    if (maximized) {
      SetControls(Width() - kMaximizedSideSpace,
                  static_cast<int>(std::lround(Height() - 5.5 * ButtonsLbl[0].Top())));
    } else {
      SetControls(kNormalPageWidth, kNormalPageHeight);
    }
    layout_ = wanted;
    PlacePages();
    skin_.TileBackground();
    SampleNow();
    // The buffers follow the graphs' new widths and keep their samples.
    Histories.Dimension(Performance.Picture2[0].Width(), Network.Picture_Net.Width());
  }
  state_.LoadComplete = true;
}

void Form5::SetControls(int pageWidth, int pageHeight) {
  pageArea_ = pages::PageLayout{pageWidth, pageHeight, WindowState() == ui::WindowState::Maximized};
  // Every page takes the same rectangle; only the shown one is visible.
  for (const PageRow& row : pages_)
    if (row.frame) row.frame->Move(0, -120, pageWidth, pageHeight);
  ShowOnlyPageOf(shownSection_);

  // The button column in the order of the table; the lock button comes
  // last, a little apart, and the unused button hides where it stands.
  const auto apart = [](const PageRow& row) {
    return row.section == static_cast<int>(Section::Lock) || row.section == static_cast<int>(Section::Hidden);
  };
  int top = kButtonTop;
  for (const PageRow& row : pages_) {
    if (!row.button || apart(row)) continue;
    row.button->Move(kButtonLeft, top, kButtonWidth, kButtonHeight);
    top += kButtonHeight + kButtonGap;
  }
  const int lockTop = top - kButtonGap + kLockButtonGap;
  for (const PageRow& row : pages_)
    if (row.button && apart(row)) row.button->Move(kButtonLeft, lockTop, kButtonWidth, kButtonHeight);
  // The page area beside the column; the window fits it in the normal state.
  const int pageLeft = kButtonLeft + kButtonWidth + kPageAreaGap;
  const int pageTop = kButtonTop - 40;
  Picture1.Move(pageLeft, pageTop, pageWidth, pageHeight - 120);
  if (WindowState() == ui::WindowState::Normal) {
    Move(Left(), Top(), pageLeft + pageWidth + 240, pageTop + pageHeight - 120 + 1260);
  }
  // The status bar under the page area reaches to the window's right edge.
  Picture5.Move(0, pageTop + pageHeight, Width(), kStatusHeight);
  StatusLbl[0].Move(60, 30, 3300, 255);
  StatusLbl[1].Move(3460, 30, 3300, 255);
  StatusLbl[2].Move(6860, 30, std::max(Width() - 6920, 600), 255);
}

void Form5::PlacePages() {
  // A page with views has one row with a button and one per view.
  for (const PageRow& row : pages_)
    if (row.page && row.button) row.page->ApplyLayout(pageArea_);
}

}  // namespace app
