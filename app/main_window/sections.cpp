// The section column: each button shows its page in the page area. The
// shell walks the table of pages (pages.cpp); what a page does when it is
// shown or hidden, its timers among it, is the page's own.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {

void Form5::AddPage(PageRow row) {
  pages_.push_back(std::move(row));
  const PageRow& added = pages_.back();
  const int section = added.section;
  if (added.frame) added.frame->SetVisible(section == shownSection_);
  // A row without a button is a view of a page that has its own row.
  if (!added.button) return;
  added.button->OnClick = [this, section] { ShowSection(section); };
  if (added.page) added.page->OnRebuildSection = [this, section] { ShowSection(section); };
  if (added.list) listTools_.Serve(*added.list);
}

const PageRow* Form5::RowOf(int section) const {
  for (const PageRow& row : pages_)
    if (row.section == section) return &row;
  return nullptr;
}

void Form5::ForEachPage(const std::function<void(pages::Page&)>& action) const {
  // The views of one page are rows of their own; the page is visited once.
  std::vector<pages::Page*> visited;
  for (const PageRow& row : pages_) {
    if (!row.page || std::find(visited.begin(), visited.end(), row.page) != visited.end()) continue;
    visited.push_back(row.page);
    action(*row.page);
  }
}

void Form5::HidePages(int next) {
  // The page that goes leaves the screen before it empties its lists, and
  // the next one fills its lists out of sight: no page draws over another,
  // and a list is drawn once, filled.
  for (const PageRow& row : pages_)
    if (row.frame) row.frame->SetVisible(false);
  const PageRow* coming = RowOf(next);
  const PageRow* previous = RowOf(shownSection_);
  const pages::Page* comingPage = coming ? coming->page : nullptr;
  if (previous && previous->page && previous->page != comingPage) previous->page->Hidden();
  shownSection_ = next;
}

void Form5::RevealPage() {
  // The views of one page share its frame.
  const PageRow* shown = RowOf(shownSection_);
  const ui::Frame* shownFrame = shown ? shown->frame : nullptr;
  for (const PageRow& row : pages_)
    if (row.frame) row.frame->SetVisible(row.frame == shownFrame);
}

void Form5::ShowOnlyPageOf(int section) {
  HidePages(section);
  RevealPage();
}

void Form5::ShowSection(int index) {
  const PageRow* row = RowOf(index);
  if (!row) return;
  // A button without a page (the screen lock) acts and changes nothing else.
  if (!row->page) {
    if (row->opened) row->opened();
    return;
  }
  if (row->button) {
    const controls::TarvelButton& pressed = *row->button;
    Image3.Move(pressed.Left() + pressed.Width(), pressed.Top() + 50, Image3.Width(), Image3.Height());
  }
  // The skin's background passes to the pages of Frame1; the options page
  // takes no part.
  if (row->frame && Frame1.Find(row->frame->Index()) == row->frame) skin_.MoveBackground(row->frame->Index());
  HidePages(index);
  row->page->Shown();
  if (row->opened) row->opened();
  // The list menu's entries follow the list the page shows now.
  listTools_.ShowEntriesOf(row->list);
  RevealPage();
  ui::DoEvents();
}

}  // namespace app
