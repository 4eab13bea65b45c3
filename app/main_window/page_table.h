#pragma once
// A row of the main window's table of pages: a section button, the frame it
// shows in the page area, the page that owns the frame's controls and the
// page's lists. The shell walks the rows to switch sections, lay the pages
// out and serve the list tools, so a new page is a new row.
#include <functional>

#include "controls/tarvel_button.h"
#include "listutil/list_page.h"
#include "pages/page.h"
#include "ui/controls.h"

namespace app {

struct PageRow {
  // What ShowSection takes: the button's index, or the pseudo-index of a
  // view that a page's own tab strip opens (the startup page's 700 and 701).
  int section = 0;
  // The button that shows it; none for a view of another row's page.
  controls::TarvelButton* button = nullptr;
  // The frame with the page's controls; none for a button that shows no page.
  ui::Frame* frame = nullptr;
  pages::Page* page = nullptr;
  // The page's lists for the list tools and the list menu; none on pages
  // without lists.
  listutil::ListPage* list = nullptr;
  // What showing the section does after the page's Shown (the view it opens,
  // a fresh sample); for a button without a page, all that it does.
  std::function<void()> opened = {};
};

}  // namespace app
