/*
 * Keeps the list's model: columns with their widths and order, and rows owned by unique pointers
 * in two vectors, rows_ for the shown order and hidden_ for the rest, both reached by key through
 * byKey_. Each row's position field is its index in whichever vector holds it, so each insert or
 * erase is followed by Renumber or a swap fix-up. Writes change the model first, then tell the
 * peer the range of rows that look different through TellRowsChanged, and other changes through
 * Changed. Work meant to run once per message, fitting columns and telling column changes, is
 * posted to the backend behind a flag and a weak pointer to self_.
 */
#include "ui/list_view.h"

#include <algorithm>
#include <utility>

#include "ui/app.h"

namespace ui {
namespace {

// A single static string, so the references answered for missing rows stay valid.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

ListView::ListView(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  SetBackColor(kWindowBackground);
  SetForeColor(kWindowText);
}

// --- columns ---

int ListView::AddColumn(std::string caption, int width, Alignment alignment) {
  // Negative widths are stored as 0; the new column also comes last in the window's order.
  columns_.push_back(ListColumn{std::move(caption), std::max(width, 0), alignment});
  columnOrder_.push_back(ColumnCount());
  Changed(Prop::Style);
  return ColumnCount();
}

void ListView::RemoveColumn(int column) {
  if (column < 1 || column > ColumnCount()) return;
  columns_.erase(columns_.begin() + (column - 1));
  // Drops the column from the window's order and closes the gap: order {3, 1, 2} without column 1
  // becomes {3, 2}, then {2, 1}.
  std::erase(columnOrder_, column);
  for (int& later : columnOrder_)
    if (later > column) --later;
  for (auto* rows : {&rows_, &hidden_})
    for (auto& row : *rows) {
      // Rows that never filled this column have nothing to drop; their later cells move one column
      // left.
      if (static_cast<int>(row->cells.size()) >= column) row->cells.erase(row->cells.begin() + (column - 1));
    }
  // Sorting by the removed column falls back to column 1; a later sort column is renumbered so it
  // keeps naming the same cells.
  if (sortKey_ == column) {
    sortKey_ = 1;
  } else if (sortKey_ > column) {
    --sortKey_;
  }
  Changed(Prop::Style);
  // Every shown row may look different now; on an empty list the range is empty and nothing is
  // told.
  TellRowsChanged(0, RowCount() - 1);
}

void ListView::SetColumnCaption(int column, std::string caption) {
  if (column < 1 || column > ColumnCount() || Column(column).caption == caption) return;
  columns_[static_cast<std::size_t>(column - 1)].caption = std::move(caption);
  Changed(Prop::Style);
}

void ListView::SetColumnWidth(int column, int width) {
  width = std::max(width, 0);
  if (column < 1 || column > ColumnCount()) return;
  ListColumn& sizing = columns_[static_cast<std::size_t>(column - 1)];
  // Marked sized even when the width is unchanged, so a later fit leaves the column alone.
  sizing.sized = true;
  if (sizing.width == width) return;
  sizing.width = width;
  Changed(Prop::Style);
}

void ListView::SetColumnShown(int column, bool shown) {
  // Column 1 is refused, so it stays shown.
  if (column <= 1 || column > ColumnCount() || Column(column).shown == shown) return;
  columns_[static_cast<std::size_t>(column - 1)].shown = shown;
  Changed(Prop::Style);
  // The filter looks in the shown columns only.
  if (!filter_.empty()) Rearrange();
}

bool ListView::IsColumnOrder(const std::vector<int>& order) const {
  if (static_cast<int>(order.size()) != ColumnCount()) return false;
  // Indexed by column number, so slot 0 stays unused; a repeat or an out-of-range number fails.
  std::vector<bool> named(order.size() + 1, false);
  for (const int column : order) {
    if (column < 1 || column > ColumnCount() || named[static_cast<std::size_t>(column)]) return false;
    named[static_cast<std::size_t>(column)] = true;
  }
  return true;
}

void ListView::SetColumnOrder(std::vector<int> order) {
  // An invalid order, or the one already in place, changes nothing and tells nothing.
  if (!IsColumnOrder(order) || order == columnOrder_) return;
  columnOrder_ = std::move(order);
  Changed(Prop::Style);
}

void ListView::RestoreColumnWidth(int column, int width) {
  SetColumnWidth(column, width);
  // Sets chosen only for an existing column, after SetColumnWidth has marked it sized.
  if (column >= 1 && column <= ColumnCount()) columns_[static_cast<std::size_t>(column - 1)].chosen = true;
}

void ListView::ReportColumnOrder(std::vector<int> order) {
  if (!IsColumnOrder(order) || order == columnOrder_) return;
  // No Changed here: the window already shows this order, so only the program is told.
  columnOrder_ = std::move(order);
  TellColumnsChangedSoon();
}

void ListView::RaiseColumnShown(int column, bool shown) {
  if (column <= 1 || column > ColumnCount() || Column(column).shown == shown) return;
  EventScope scope;
  SetColumnShown(column, shown);
  TellColumnsChangedSoon();
}

void ListView::TellColumnsChangedSoon() {
  // Several reports in one message post one call; the flag is cleared in the posted call before
  // raising, so a handler's own changes can post again.
  if (columnsChangeTold_) return;
  columnsChangeTold_ = true;
  // The weak pointer expires with self_ when the list is destroyed, so a call run afterwards does
  // nothing.
  CurrentBackend().Post([self = std::weak_ptr<ListView*>(self_)] {
    const auto list = self.lock();
    if (!list) return;
    (*list)->columnsChangeTold_ = false;
    Raise((*list)->OnColumnsChanged);
  });
}

void ListView::ReportColumnWidth(int column, int width) {
  if (column < 1 || column > ColumnCount()) return;
  ListColumn& dragged = columns_[static_cast<std::size_t>(column - 1)];
  // The first report always marks the column as the user's, even when the width is the same.
  if (dragged.userSized && dragged.width == std::max(width, 0)) return;
  dragged.width = std::max(width, 0);
  dragged.sized = true;
  dragged.userSized = true;
  dragged.chosen = true;
  // The user's width for column 1 replaces the one the outline would give back.
  if (column == 1) widthBeforeOutline_ = -1;
  TellColumnsChangedSoon();
}

void ListView::FitAfterFirstFill() {
  // Only the first shown row asks; rows added later never refit.
  if (fitAsked_) return;
  fitAsked_ = true;
  CurrentBackend().Post([self = std::weak_ptr<ListView*>(self_)] {
    if (const auto list = self.lock()) (*list)->FitUnsizedColumns();
  });
}

void ListView::FitUnsizedColumns() {
  bool changed = false;
  for (int column = 1; column <= ColumnCount(); ++column) {
    ListColumn& fitting = columns_[static_cast<std::size_t>(column - 1)];
    // Columns with a width from a layout, a setting or a drag keep it.
    if (fitting.sized) continue;
    const int width = FittedWidth(column);
    changed = changed || width != fitting.width;
    fitting.width = width;
  }
  if (changed) Changed(Prop::Style);
}

int ListView::FittedWidth(int column) const {
  // Only the longest texts are measured: in a proportional font the widest
  // is nearly always among them, and a list of thousands stays cheap.
  constexpr std::size_t kMeasured = 4;
  const bool drawnWithMarks = column == 1 && outlined_;
  std::vector<std::string> longest;
  for (const auto& row : rows_) {
    // Column 1 of an outline is measured with its marks, as it is drawn.
    std::string text = drawnWithMarks ? DrawnFirstText(*row) : CellOf(*row, column).text;
    const auto shorter = [](const std::string& a, const std::string& b) { return a.size() > b.size(); };
    // longest stays ordered longest first by byte count, with a text placed after others of its
    // length: with lengths 9, 7, 7, 5 a text of 7 lands at index 3 and the 5 is dropped, while a
    // text of 5 would land at index 4 and is skipped.
    const auto place = std::upper_bound(longest.begin(), longest.end(), text, shorter);
    if (place - longest.begin() >= static_cast<std::ptrdiff_t>(kMeasured)) continue;
    longest.insert(place, std::move(text));
    if (longest.size() > kMeasured) longest.pop_back();
  }
  // The margins the list puts around a cell and around a caption (where the
  // sort arrow goes), and the room a row's check box and image take.
  const DpiScale scale = ScaleOf(*this);
  const int cellMargin = scale.Twips(14);
  const int captionMargin = scale.Twips(24);
  // Only column 1 gets room, for an image when the list has an image list and for a check box when
  // check boxes are on.
  const int rowMarks = column != 1 ? 0 : scale.Twips((smallIcons_ ? 20 : 0) + (checkBoxes_ ? 20 : 0));
  // The caption sets the least width, so a column with empty cells still fits its caption and sort
  // arrow.
  int width = MeasureText(*this, Column(column).caption, Font()).width + captionMargin;
  for (const std::string& text : longest)
    width = std::max(width, MeasureText(*this, text, Font()).width + cellMargin + rowMarks);
  // A widest text measuring 9000 twips with its margin gives 7200; a short caption and empty cells
  // are raised to at least 240.
  return std::clamp(width, kNarrowestFit, kWidestFit);
}

std::string ListView::DrawnFirstText(const Row& row) const {
  const std::string& text = CellOf(row, 1).text;
  // Outside an outline the stored text is answered as it is.
  return outlined_ ? OutlineText(row.marks) + text : text;
}

int ListView::WidthOutsideOutline(int column) const {
  if (column < 1 || column > ColumnCount()) return 0;
  // While the outline has widened column 1, the width from before it is answered.
  return column == 1 && widthBeforeOutline_ >= 0 ? widthBeforeOutline_ : Column(column).width;
}

void ListView::RefitForOutline() {
  if (columns_.empty()) return;
  ListColumn& name = columns_.front();
  // A column the user dragged is neither widened nor given back.
  if (name.userSized) {
    widthBeforeOutline_ = -1;
    return;
  }
  int width = name.width;
  if (outlined_) {
    // Kept only the first time, so refitting an outline that is already on keeps the width from
    // before it.
    if (widthBeforeOutline_ < 0) widthBeforeOutline_ = name.width;
    // Widens only: with 1440 before and 2000 fitted the column gets 2000, and switching the
    // outline off gives back 1440.
    width = std::max(widthBeforeOutline_, FittedWidth(1));
  } else if (widthBeforeOutline_ >= 0) {
    width = std::exchange(widthBeforeOutline_, -1);
  }
  if (width == name.width) return;
  name.width = width;
  Changed(Prop::Style);
}

// --- rows ---

bool ListView::AddRow(std::string key, std::vector<std::string> texts, int smallIcon) {
  // Keys compare without case, so a key differing only in case is refused too.
  if (key.empty() || byKey_.contains(key)) return false;
  auto row = std::make_unique<Row>();
  row->key = std::move(key);
  row->cells.reserve(texts.size());
  for (std::string& text : texts) row->cells.push_back(Cell{std::move(text), {}});
  row->smallIcon = smallIcon;
  // Each row gets the next arrival number, which places it among the shown rows of an unsorted
  // list.
  row->arrival = arrivals_++;
  // Stored before the row moves into a vector; moving the unique pointer leaves the Row where it
  // is, so the pointer stays valid.
  byKey_.emplace(row->key, row.get());
  if (Matches(*row)) {
    ShowRow(std::move(row));
    // Only a row that is shown asks for the fit.
    FitAfterFirstFill();
  } else {
    // A row failing the filter is kept whole in hidden_ and counted only by TotalRowCount.
    HideRow(std::move(row));
  }
  RearrangeSoon();
  TellRowsCounted();
  return true;
}

void ListView::ShowRow(std::unique_ptr<Row> row) {
  // Every row from its place on shifts down one, so the range told runs to the end.
  const std::size_t place = sorted_ ? SortedPlace(*row) : ArrivalPlace(*row);
  row->shown = true;
  Insert(std::move(row), place);
  Changed(Prop::Items);
  TellRowsChanged(static_cast<int>(place), RowCount() - 1);
}

std::unique_ptr<ListView::Row> ListView::TakeShownRow(int position) {
  const int lastBefore = RowCount() - 1;
  auto row = std::move(rows_[static_cast<std::size_t>(position)]);
  // Only noted here; the caller tells OnSelectionGone once its change is whole.
  if (selected_ == row.get()) DropSelection();
  rows_.erase(rows_.begin() + position);
  // The rows below shifted up one and get their new positions.
  Renumber(static_cast<std::size_t>(position), rows_.size());
  // The rows below move up, and the last place is left empty; the window
  // still counts the old rows while it hears which ones to repaint.
  TellRowsChanged(position, lastBefore);
  Changed(Prop::Items);
  return row;
}

void ListView::HideRow(std::unique_ptr<Row> row) {
  row->shown = false;
  // Its position is its index in hidden_, which TakeHiddenRow relies on.
  row->position = static_cast<int>(hidden_.size());
  hidden_.push_back(std::move(row));
}

std::unique_ptr<ListView::Row> ListView::TakeHiddenRow(Row& row) {
  const auto at = static_cast<std::size_t>(row.position);
  auto taken = std::move(hidden_[at]);
  // Swap-and-pop: the last hidden row fills the gap and takes its index, so hidden_ = {A, B, C}
  // without A becomes {C, B}.
  if (at + 1 != hidden_.size()) {
    hidden_[at] = std::move(hidden_.back());
    hidden_[at]->position = static_cast<int>(at);
  }
  hidden_.pop_back();
  return taken;
}

std::size_t ListView::ArrivalPlace(const Row& row) const {
  // An unsorted list shows its rows in the order they came in.
  const auto it = std::upper_bound(
      rows_.begin(), rows_.end(), row.arrival,
      [](std::uint64_t arrival, const std::unique_ptr<Row>& other) { return arrival < other->arrival; });
  // Relies on rows_ being in arrival order, which holds while the list is unsorted.
  return static_cast<std::size_t>(it - rows_.begin());
}

void ListView::RemoveRow(std::string_view key) {
  Row* gone = Find(key);
  if (!gone) return;
  // Erased while gone still points at a live row; the unique pointer either Take call answers is
  // discarded, destroying the row at the end of its statement.
  byKey_.erase(byKey_.find(key));
  if (gone->shown) {
    TakeShownRow(gone->position);
  } else {
    TakeHiddenRow(*gone);
  }
  RearrangeSoon();
  TellRowsCounted();
  // Raises only if the removed row was the selected one.
  TellSelectionGone();
}

void ListView::Clear() {
  // byKey_ holds every row, shown or not, so empty here means the list has no rows at all.
  if (byKey_.empty()) {
    // Emptied again for a refresh: a count beside it shows "0 of 0" too.
    TellRowsCounted();
    return;
  }
  const int lastBefore = RowCount() - 1;
  // Dropped before the rows are freed, since selected_ points into them.
  if (selected_) DropSelection();
  hidden_.clear();
  byKey_.clear();
  rows_.clear();
  // The window hears only about rows it was showing.
  if (lastBefore >= 0) {
    TellRowsChanged(0, lastBefore);
    Changed(Prop::Items);
  }
  TellRowsCounted();
  TellSelectionGone();
}

std::vector<std::string> ListView::KeysInOrder() const {
  std::vector<const Row*> all;
  all.reserve(byKey_.size());
  for (const auto* rows : {&rows_, &hidden_})
    for (const auto& row : *rows) all.push_back(row.get());
  // With nothing hidden and no outline, rows_ already holds every row in its order and is used as
  // it stands.
  if (!hidden_.empty() || outlined_) {
    std::sort(all.begin(), all.end(), [](const Row* a, const Row* b) { return a->arrival < b->arrival; });
    // Arrival order first, then a stable sort, so equal texts keep the order they came in.
    if (sorted_) std::stable_sort(all.begin(), all.end(), [this](const Row* a, const Row* b) { return RowLess(*a, *b); });
  }
  std::vector<std::string> keys;
  keys.reserve(all.size());
  for (const Row* row : all) keys.push_back(row->key);
  return keys;
}

void ListView::ForEachKey(const std::function<void(const std::string& key)>& visit) const {
  for (const auto* rows : {&rows_, &hidden_})
    for (const auto& row : *rows) visit(row->key);
}

ListView::Row* ListView::Find(std::string_view key) const {
  const auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

int ListView::FindKey(std::string_view key) const {
  const Row* row = Find(key);
  // A hidden row answers -1, as a missing one does.
  return row && row->shown ? row->position : -1;
}

const ListView::Cell& ListView::CellOf(const Row& row, int column) {
  static const Cell empty;
  // Columns a row never filled, and column numbers out of range, read the static empty cell.
  if (column < 1 || column > static_cast<int>(row.cells.size())) return empty;
  return row.cells[static_cast<std::size_t>(column - 1)];
}

ListView::Cell& ListView::MutableCellOf(Row& row, int column) {
  // Grows the row to the column with empty cells; callers pass a column of at least 1.
  if (static_cast<int>(row.cells.size()) < column) row.cells.resize(static_cast<std::size_t>(column));
  return row.cells[static_cast<std::size_t>(column - 1)];
}

const std::string& ListView::Key(int row) const { return ValidRow(row) ? At(row).key : Empty(); }

const std::string& ListView::Text(int row, int column) const {
  if (!ValidRow(row)) return Empty();
  return CellOf(At(row), column).text;
}

const std::string& ListView::TextOf(std::string_view key, int column) const {
  const Row* row = Find(key);
  return row ? CellOf(*row, column).text : Empty();
}

const std::string& ListView::CellTag(int row, int column) const {
  if (!ValidRow(row)) return Empty();
  return CellOf(At(row), column).tag;
}

const std::string& ListView::CellTagOf(std::string_view key, int column) const {
  const Row* row = Find(key);
  return row ? CellOf(*row, column).tag : Empty();
}

void ListView::SetText(std::string_view key, int column, std::string text) {
  Row* found = Find(key);
  // An unchanged text does nothing, so rewriting the same texts in a refresh repaints nothing.
  if (!found || column < 1 || CellOf(*found, column).text == text) return;
  MutableCellOf(*found, column).text = std::move(text);
  // Outside an outline a hidden row is hidden by the filter only, so a text that now matches
  // brings it back at its place.
  if (!found->shown) {
    // A row folded under a collapsed parent stays folded whatever it holds.
    if (outlined_) {
      // In an outline the whole arrangement decides, and it is asked for only when a filter is
      // set.
      if (!filter_.empty()) RearrangeSoon();
    } else if (Matches(*found)) {
      ShowRow(TakeHiddenRow(*found));
      TellRowsCounted();
    }
    return;
  }
  const int row = found->position;
  // A shown row that stops matching goes to hidden_; the selection TakeShownRow noted is told
  // last.
  if (!Matches(*found)) {
    HideRow(TakeShownRow(row));
    RearrangeSoon();
    TellRowsCounted();
    TellSelectionGone();
    return;
  }
  // The order cannot change, so only this row repaints.
  if (!sorted_ || column != sortKey_) {
    TellRowsChanged(row, row);
    return;
  }
  // The row moves to its new place in the order; the rows between shift by one.
  auto moving = std::move(rows_[static_cast<std::size_t>(row)]);
  rows_.erase(rows_.begin() + row);
  // Found among the other rows; moving the row at 5 to place 2 renumbers rows 2 to 5 and repaints
  // them.
  const std::size_t place = SortedPlace(*moving);
  Insert(std::move(moving), place);
  const int first = std::min(row, static_cast<int>(place));
  const int last = std::max(row, static_cast<int>(place));
  Renumber(static_cast<std::size_t>(first), static_cast<std::size_t>(last) + 1);
  if (first != last) Changed(Prop::Items);
  TellRowsChanged(first, last);
  RearrangeSoon();
}

void ListView::SetCellTag(std::string_view key, int column, std::string tag) {
  Row* row = Find(key);
  if (!row || column < 1) return;
  // Tags are stored whether the row is shown or not, and tell nothing.
  MutableCellOf(*row, column).tag = std::move(tag);
}

int ListView::SmallIconOf(std::string_view key) const {
  const Row* row = Find(key);
  return row ? row->smallIcon : 0;
}

void ListView::SetSmallIcon(std::string_view key, int image) {
  Row* row = Find(key);
  if (!row || row->smallIcon == image) return;
  row->smallIcon = image;
  // A hidden row has no place in the window to repaint.
  if (row->shown) TellRowsChanged(row->position, row->position);
}

void ListView::SetChecked(std::string_view key, bool checked) {
  Row* row = Find(key);
  if (!row || row->checked == checked) return;
  row->checked = checked;
  if (row->shown) TellRowsChanged(row->position, row->position);
}

const std::string& ListView::SelectedKey() const { return selected_ ? selected_->key : Empty(); }

void ListView::DropSelection() {
  selected_ = nullptr;
  // The flag makes TellSelectionGone raise once, however many rows a change took.
  selectionGone_ = true;
}

void ListView::TellSelectionGone() {
  if (!selectionGone_) return;
  selectionGone_ = false;
  Raise(OnSelectionGone);
}

void ListView::SetSelectedRow(int row) {
  // -1 chooses no row; other out-of-range positions change nothing.
  if (row < -1 || row >= RowCount()) return;
  Row* chosen = row < 0 ? nullptr : &At(row);
  if (chosen == selected_) return;
  selected_ = chosen;
  // A row chosen again before the loss of the last one was told: nothing was lost.
  selectionGone_ = false;
  Changed(Prop::Value);
}

// --- sorting ---

void ListView::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  if (sorted_) {
    SortRows();
  } else {
    // The order shown now becomes the order the rows came in, so rows that
    // come back into view later find their place in it.
    std::uint64_t arrival = 0;
    for (const auto* rows : {&rows_, &hidden_})
      for (auto& row : *rows) row->arrival = arrival++;
    arrivals_ = arrival;
  }
  Changed(Prop::Style);
}

void ListView::SetSortKey(int column) {
  if (column < 1 || column == sortKey_) return;
  sortKey_ = column;
  if (sorted_) SortRows();
  Changed(Prop::Style);
}

void ListView::SetSortOrder(ui::SortOrder order) {
  if (order == sortOrder_) return;
  sortOrder_ = order;
  if (sorted_) SortRows();
  Changed(Prop::Style);
}

void ListView::SortBy(int column, ui::SortOrder order) {
  if (column < 1) return;
  sortKey_ = column;
  sortOrder_ = order;
  // Sorts and tells Changed even when nothing differs.
  sorted_ = true;
  SortRows();
  Changed(Prop::Style);
}

void ListView::SetTextOrder(TextOrder order) {
  textOrder_ = std::move(order);
  // While unsorted the new order waits for the next sort.
  if (sorted_) SortRows();
}

bool ListView::RowLess(const Row& a, const Row& b) const {
  const std::string& first = CellOf(a, sortKey_).text;
  const std::string& second = CellOf(b, sortKey_).text;
  // With no TextOrder set, texts compare without regard to case.
  const int order = textOrder_ ? textOrder_(first, second) : common::CompareIgnoringCase(first, second);
  // Equal texts are less in neither direction, which lets stable_sort and upper_bound keep them in
  // their earlier order.
  return sortOrder_ == ui::SortOrder::Ascending ? order < 0 : order > 0;
}

std::size_t ListView::SortedPlace(const Row& row) const {
  // After the rows that compare equal, so equal texts keep the order they came in.
  const auto it = std::upper_bound(rows_.begin(), rows_.end(), row,
                                   [this](const Row& a, const std::unique_ptr<Row>& b) { return RowLess(a, *b); });
  // The index counts the rows before the place, so it is the row's position once inserted.
  return static_cast<std::size_t>(it - rows_.begin());
}

void ListView::Insert(std::unique_ptr<Row> row, std::size_t place) {
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(place), std::move(row));
  // Every row from place to the end is renumbered, since each of them shifted.
  Renumber(place, rows_.size());
}

void ListView::Renumber(std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) rows_[i]->position = static_cast<int>(i);
}

void ListView::SortRows() {
  // An outline orders siblings within their parents, which a flat sort would break, so it is
  // arranged whole.
  if (outlined_) {
    Rearrange();
    return;
  }
  const auto less = [this](const std::unique_ptr<Row>& a, const std::unique_ptr<Row>& b) { return RowLess(*a, *b); };
  // An order that already holds repaints nothing.
  if (std::is_sorted(rows_.begin(), rows_.end(), less)) return;
  std::stable_sort(rows_.begin(), rows_.end(), less);
  Renumber(0, rows_.size());
  Changed(Prop::Items);
  TellRowsChanged(0, RowCount() - 1);
}

// --- look ---

void ListView::SetSmallIcons(ImageList* images) {
  if (images == smallIcons_) return;
  smallIcons_ = images;
  Changed(Prop::Style);
}

void ListView::SetGridLines(bool on) {
  if (on == gridLines_) return;
  gridLines_ = on;
  Changed(Prop::Style);
}

void ListView::SetFullRowSelect(bool on) {
  if (on == fullRowSelect_) return;
  fullRowSelect_ = on;
  Changed(Prop::Style);
}

void ListView::SetCheckBoxes(bool on) {
  if (on == checkBoxes_) return;
  checkBoxes_ = on;
  Changed(Prop::Style);
}

// --- the user's actions ---

void ListView::RaiseItemClick(int row) {
  if (!ValidRow(row)) return;
  EventScope scope;
  // Selected first, so a handler of OnItemClick reads the clicked row as the selected one.
  SetSelectedRow(row);
  Raise(OnItemClick, row);
}

void ListView::RaiseColumnClick(int column) {
  if (column < 1 || column > ColumnCount()) return;
  Raise(OnColumnClick, column);
}

void ListView::RaiseFoldClick(int row) {
  if (!outlined_ || !ValidRow(row) || !At(row).marks.hasChildren) return;
  EventScope scope;
  // Copied: folding takes rows out of sight, which may be this key's neighbours.
  const std::string key = At(row).key;
  SetExpanded(key, !At(row).expanded);
}

void ListView::RaiseItemCheck(int row) {
  if (!ValidRow(row)) return;
  EventScope scope;
  // The check is set before the event, so the handler reads the new state.
  SetChecked(Key(row), !Checked(row));
  Raise(OnItemCheck, row);
}

void ListView::TellRowsChanged(int first, int last) {
  // Empty ranges are dropped, such as 0 to -1 from an empty list.
  if (first < 0 || last < first) return;
  // A peer that does not implement ListViewPeer hears only the Changed properties.
  if (auto* peer = dynamic_cast<ListViewPeer*>(GetPeer())) peer->RowsChanged(first, last);
}

}  // namespace ui
