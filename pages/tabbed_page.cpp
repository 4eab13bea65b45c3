#include "pages/tabbed_page.h"

#include <utility>

namespace pages {
namespace {

// Twips: the strip's height, and the row of action buttons below it.
constexpr int kStripHeight = 345;
constexpr int kButtonRowHeight = 430 + 120;

}  // namespace

TabbedPage::TabbedPage(ui::Frame& page, std::string stripName, std::vector<std::string> captions)
    : Strip{page, std::move(stripName)}, captions_(std::move(captions)) {}

void TabbedPage::AddTabs() {
  Strip.SetFontName("Arial");
  Strip.AddTabs(captions_);
  Strip.SetActiveTab(1);
}

void TabbedPage::ApplyLayout(const PageLayout& layout) {
  // The page's frame starts 120 twips above the visible area.
  Strip.Move(0, layout.height - kButtonRowHeight - kStripHeight, layout.width, kStripHeight);
}

}  // namespace pages
