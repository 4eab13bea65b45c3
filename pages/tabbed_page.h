#pragma once
// A list page's frame with the tab strip that switches its views: the task
// manager's, the startup page's and the connections page's strips stand
// across the page above the row of action buttons, and the lists of each
// view fill the page above them as their features arrive.
#include <string>
#include <vector>

#include "controls/tarvel_tab.h"
#include "pages/page.h"
#include "ui/controls.h"

namespace pages {

class TabbedPage : public Page {
 public:
  // `captions` are the tabs' texts until a language file names them.
  TabbedPage(ui::Frame& page, std::string stripName, std::vector<std::string> captions);

  // Adds the tabs (once, at start).
  void AddTabs();
  void ApplyLayout(const PageLayout& layout) override;

  controls::TarvelTab Strip;

 private:
  std::vector<std::string> captions_;
};

}  // namespace pages
