#pragma once
// A list view in report form: a model of columns and rows that a backend
// shows. Rows are written by their key and read by their key or by their
// position in the shown order (0 first); columns are numbered from 1 as the program names
// them, column 1 being the row's own text. Each cell holds a shown text and a
// hidden tag. The window asks the model for what it shows, so a change tells
// the peer only which rows look different and ten thousand rows cost nothing
// until they are scrolled into view.
//
// A list may show only some of its rows: those that hold a filter text, and
// (in an outline) those whose parents are expanded. The rows it does not
// show are kept whole and updated by key like the others; positions, the
// selection, the sort and the window see the shown rows only.
//
// Changes made by the program raise no events; events report the user.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ascii.h"
#include "ui/control.h"
#include "ui/image_list.h"

namespace ui {

struct ListColumn {
  std::string caption;
  int width = 1440;  // twips
  Alignment alignment = Alignment::Left;
  // Someone chose the width: a saved setting, a layout or the user's drag.
  // A column nobody sized fits its caption and its cells at the first fill.
  bool sized = false;
  // Left out of the window (and of the filter's test) by the user's choice.
  bool shown = true;
  // The user dragged its edge in this run: the list no longer fits it itself.
  bool userSized = false;
  // The user chose its width, in this run or an earlier one (a kept
  // setting): a page's layout leaves it as it is.
  bool chosen = false;
};

// What the window draws before a row's first cell in an outline: the lines
// from its ancestors and its own branch.
struct OutlineMarks {
  int depth = 0;
  // Per ancestor below the top level, whether a line runs on down past the
  // row (a later sibling of that ancestor follows); depth - 1 entries, the
  // highest first.
  std::vector<bool> continues;
  bool lastSibling = true;
  bool hasChildren = false;
  bool expanded = true;
};

// The marks as text, put before the first cell's text: lines of box-drawing
// characters and "[-]" or "[+]" on a row with rows under it.
std::string OutlineText(const OutlineMarks& marks);

enum class SortOrder { Ascending, Descending };

// What the peer of a list hears besides Sync of the common properties:
//   Prop::Items  the number or the order of the rows changed (the selection
//                is told again, since it follows its row);
//   Prop::Value  the selected row changed;
//   Prop::Style  columns, sorting, images or the grid, full-row and check-box
//                options;
//   RowsChanged  the rows from `first` to `last` look different.
// A backend's list peer implements both Peer and this.
class ListViewPeer {
 public:
  virtual ~ListViewPeer() = default;
  virtual void RowsChanged(int first, int last) = 0;
};

class ListView : public Control {
 public:
  ListView(Container& parent, std::string name, int index = -1);
  ControlKind Kind() const override { return ControlKind::ListView; }

  // --- columns ---
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const ListColumn& Column(int column) const { return columns_.at(static_cast<std::size_t>(column - 1)); }
  // Adds a column at the end; answers its number.
  int AddColumn(std::string caption, int width = 1440, Alignment alignment = Alignment::Left);
  // The cells of later columns move one column to the left.
  void RemoveColumn(int column);
  void SetColumnCaption(int column, std::string caption);
  void SetColumnWidth(int column, int width);
  // The user dragged a column's edge: the width is stored, the window has it.
  void ReportColumnWidth(int column, int width);
  // A width the user chose in an earlier run, from the settings.
  void RestoreColumnWidth(int column, int width);
  // Column 1, the row's own text with its image and check box, is always
  // shown; any other can be left out of view and keeps its cells.
  bool ColumnShown(int column) const { return column >= 1 && column <= ColumnCount() && Column(column).shown; }
  void SetColumnShown(int column, bool shown);
  // The columns from left to right as the window shows them (the shown ones
  // among them), every column once.
  const std::vector<int>& ColumnOrder() const { return columnOrder_; }
  // An order that does not name every column exactly once changes nothing.
  void SetColumnOrder(std::vector<int> order);
  // The user dragged a column to another place: the window has it already.
  void ReportColumnOrder(std::vector<int> order);
  // Sizes every column nobody sized to its caption and its widest cell, in
  // the list's font, between kNarrowestFit and kWidestFit. The first row a
  // list gets asks for this once, run after the message that fills the list.
  void FitUnsizedColumns();
  static constexpr int kNarrowestFit = 240;  // twips
  static constexpr int kWidestFit = 7200;
  // The width a column has outside the outline: switched on, the outline
  // widens column 1 to fit the indented texts (unless the user sized it),
  // and switched off gives it back; a saved width is this one.
  int WidthOutsideOutline(int column) const;

  // --- rows ---
  // A row is one thing in every order: it is added whole, and every later
  // write names it by its key, never by a position that a write or a sort
  // may change. Keys are unique in the list, compared without regard to
  // letter case; positions are only for reading what is shown now.
  // The rows shown; TotalRowCount counts the rows the filter or a collapsed
  // parent keeps out of sight too.
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int TotalRowCount() const { return static_cast<int>(byKey_.size()); }
  // Adds a row with its texts from column 1 on, placed once: at the end, or
  // at its place in the order while the list is sorted. An empty key, or a
  // key already present, adds nothing and answers false.
  bool AddRow(std::string key, std::vector<std::string> texts, int smallIcon = 0);
  void RemoveRow(std::string_view key);
  void Clear();
  // The position of the row with `key`, -1 when there is none or it is not shown.
  int FindKey(std::string_view key) const;
  // Whether the list has the row, shown or not.
  bool HasKey(std::string_view key) const { return byKey_.contains(key); }
  // Every row's key, shown or not, in no particular order: for the work that
  // concerns all the list's rows, such as finding the ones that went away.
  // `visit` must not add or remove rows.
  void ForEachKey(const std::function<void(const std::string& key)>& visit) const;
  // Every row's key in the order the list shows them with no filter and
  // every row expanded, outline aside: for saving or copying the whole list.
  std::vector<std::string> KeysInOrder() const;
  // "" for a row that does not exist.
  const std::string& Key(int row) const;

  // A cell's text and tag, by the row's position or by its key; a column
  // the row never filled, or a row that does not exist, reads "".
  const std::string& Text(int row, int column = 1) const;
  const std::string& TextOf(std::string_view key, int column = 1) const;
  const std::string& CellTag(int row, int column = 1) const;
  const std::string& CellTagOf(std::string_view key, int column = 1) const;
  // Repaints the row when the text differs; while the list is sorted by that
  // column the row moves to its new place.
  void SetText(std::string_view key, int column, std::string text);
  // A hidden value: nothing is repainted.
  void SetCellTag(std::string_view key, int column, std::string tag);

  // The row's image in SmallIcons(), 0 for none (and for a row that does not exist).
  int SmallIcon(int row) const { return ValidRow(row) ? At(row).smallIcon : 0; }
  int SmallIconOf(std::string_view key) const;
  void SetSmallIcon(std::string_view key, int image);
  bool Checked(int row) const { return ValidRow(row) && At(row).checked; }
  void SetChecked(std::string_view key, bool checked);

  // The selected (and focused) row, -1 when none; only one row is selected,
  // and the selection follows its row when the order changes.
  int SelectedRow() const { return selected_ ? selected_->position : -1; }
  // The selected row's key, "" when none: what an action on "the selected
  // row" acts on, read at the moment of the action.
  const std::string& SelectedKey() const;
  void SetSelectedRow(int row);
  void SetSelectedKey(std::string_view key) { SetSelectedRow(FindKey(key)); }

  // --- sorting ---
  // While sorted, the rows stay in the order of the sort column's texts,
  // compared without regard to letter case (numbers therefore sort as text);
  // equal texts keep their earlier order. Switching it off keeps the order.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  int SortKey() const { return sortKey_; }
  void SetSortKey(int column);
  ui::SortOrder SortOrder() const { return sortOrder_; }
  void SetSortOrder(ui::SortOrder order);
  // Sort key, order and the sorted switch at once, sorting only once.
  void SortBy(int column, ui::SortOrder order = ui::SortOrder::Ascending);
  // How two texts of the sort column compare (below, at or above 0, as
  // strcmp answers); none gives the text order above. It must be a strict
  // weak order, since the sorted place of a new row is found by halving.
  using TextOrder = std::function<int(std::string_view, std::string_view)>;
  void SetTextOrder(TextOrder order);

  // --- filter ---
  // Shows only the rows that hold `text` in one of their shown columns, ignoring the
  // case of ASCII letters; "" shows every row. Rows added or changed later
  // are shown or kept out by the same test. The selection goes when its row
  // is no longer shown.
  const std::string& FilterText() const { return filter_; }
  void SetFilterText(std::string text);
  // Whether the row with `key` holds the filter text (every row does while
  // there is none).
  bool MatchesFilter(std::string_view key) const;

  // --- outline ---
  // While outlined, every row stands under its parent row, siblings in the
  // sort order (or the order they came in); a collapsed row hides the rows
  // under it. A parent key names another row of the list; a row whose parent
  // is missing, or which would end up under itself, stands at the top.
  // Switching the outline, the filter or a row's folding arranges the rows
  // at once; rows added, removed, re-parented or re-sorted while outlined are
  // placed as in a plain list and arranged once after the message that
  // changed them, so a refresh of many rows arranges the outline once.
  bool Outlined() const { return outlined_; }
  void SetOutlined(bool on);
  void SetParentKey(std::string_view key, std::string parentKey);
  // Rows are expanded until collapsed.
  bool Expanded(std::string_view key) const;
  void SetExpanded(std::string_view key, bool expanded);
  // The row's lines in the outline; depth 0 and no marks outside one.
  OutlineMarks Marks(int row) const;
  // Where the row's fold mark ("[-]" or "[+]") stands in its first cell, in
  // twips from the start of the cell's text, in the list's font; empty
  // (from == to) for a row with no rows under it, or outside an outline.
  struct TextSpan {
    int from = 0, to = 0;
    bool Holds(int x) const { return from < to && x >= from && x < to; }
  };
  TextSpan FoldMarkSpan(int row) const;

  // --- look ---
  ImageList* SmallIcons() const { return smallIcons_; }
  // The list does not own the image list, which may be shared by many lists.
  void SetSmallIcons(ImageList* images);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool on);
  bool FullRowSelect() const { return fullRowSelect_; }
  void SetFullRowSelect(bool on);
  bool CheckBoxes() const { return checkBoxes_; }
  void SetCheckBoxes(bool on);

  // The number of rows shown or of all rows may have changed (or the list
  // was emptied, even when it was empty): heard by the program's own views
  // of the list (a count beside it), not a user event.
  std::function<void()> OnRowsCounted;
  // The selected row left the shown rows (the filter or a write took it out
  // of sight, a collapsed parent folded it away, it was removed, or the list
  // was emptied for a refresh): nothing is selected any more. Heard once the
  // change is whole, so the list reads as it is now; whatever shows or acts
  // on "the selected row" (details, row buttons) answers as it does when
  // nothing is selected. Choosing no row (SetSelectedRow(-1)) is not heard.
  std::function<void()> OnSelectionGone;

  // --- events ---
  // The user made a row the selected one (by mouse or keys), or clicked it again.
  std::function<void(int row)> OnItemClick;
  std::function<void(int column)> OnColumnClick;
  // The right button was released over the column headers.
  std::function<void()> OnColumnMenu;
  // The user changed the columns: dragged an edge or a column to another
  // place, or showed or hid one. Heard once after the message that changed
  // them, so that a drag that reports many widths is heard once per message.
  std::function<void()> OnColumnsChanged;
  // The user ticked or unticked a row's check box.
  std::function<void(int row)> OnItemCheck;
  // Double clicks, the right button (released: OnMouseUp with the position)
  // and keys arrive through the events every control has.

  // The user's actions, as a backend or a test reports them.
  void RaiseItemClick(int row);
  void RaiseColumnClick(int column);
  void RaiseColumnMenu() { Raise(OnColumnMenu); }
  // The user showed or hid a column (the column chooser).
  void RaiseColumnShown(int column, bool shown);
  // Toggles the row's check box, then raises the check event.
  void RaiseItemCheck(int row);
  // The user clicked the row's fold mark: its branch folds, or unfolds.
  void RaiseFoldClick(int row);

 private:
  struct Cell {
    std::string text;
    std::string tag;
  };
  struct Row {
    std::string key;
    std::vector<Cell> cells;  // column 1 first; missing ones read empty
    int smallIcon = 0;
    bool checked = false;
    int position = 0;  // where it stands in rows_, or in hidden_ while not shown
    bool shown = true;
    std::uint64_t arrival = 0;  // orders the rows of an unsorted list
    std::string parent;  // the outline's parent key
    bool expanded = true;
    OutlineMarks marks;
  };

  bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
  Row* Find(std::string_view key) const;
  Row& At(int row) { return *rows_.at(static_cast<std::size_t>(row)); }
  const Row& At(int row) const { return *rows_.at(static_cast<std::size_t>(row)); }
  static const Cell& CellOf(const Row& row, int column);
  static Cell& MutableCellOf(Row& row, int column);
  bool RowLess(const Row& a, const Row& b) const;
  // Where a row that is not in rows_ belongs in the sorted order.
  std::size_t SortedPlace(const Row& row) const;
  // Puts a row that is not in rows_ at `place` and numbers the rows after it.
  void Insert(std::unique_ptr<Row> row, std::size_t place);
  // Gives the rows from `from` up to (not including) `to` their positions.
  void Renumber(std::size_t from, std::size_t to);
  void SortRows();
  void TellRowsChanged(int first, int last);
  void TellRowsCounted() const {
    if (OnRowsCounted) OnRowsCounted();
  }
  // The selection goes with its row: noted now, told by TellSelectionGone
  // once the change that took the row is whole.
  void DropSelection();
  void TellSelectionGone();
  // Whether the row passes the filter (the outline's folding aside).
  bool Matches(const Row& row) const;
  // Brings a row into view at its place, or takes it out of view.
  void ShowRow(std::unique_ptr<Row> row);
  std::unique_ptr<Row> TakeShownRow(int position);
  void HideRow(std::unique_ptr<Row> row);
  std::unique_ptr<Row> TakeHiddenRow(Row& row);
  // A shown row whose filter test may have changed after a write.
  void RecheckFilter(Row& row);
  // Orders every row again from scratch and chooses which are shown: after
  // the filter changes, and after any change in an outline.
  void Rearrange();
  void RearrangeSoon();
  // Puts `all` (sorted within each level) in the outline's order and gives
  // each row its marks; the rows under a collapsed row go out of sight.
  void ArrangeOutline(std::vector<std::unique_ptr<Row>>& all);
  // The place in an unsorted list for a row coming back into view.
  std::size_t ArrivalPlace(const Row& row) const;
  // Posts FitUnsizedColumns once, for the first fill.
  void FitAfterFirstFill();
  // Posts OnColumnsChanged once.
  void TellColumnsChangedSoon();
  int FittedWidth(int column) const;
  // The first cell's text as the window draws it, the outline's marks first.
  std::string DrawnFirstText(const Row& row) const;
  // Widens column 1 for the outline, or gives back its width.
  void RefitForOutline();

  // Whether `order` names every column exactly once.
  bool IsColumnOrder(const std::vector<int>& order) const;

  std::vector<ListColumn> columns_;
  std::vector<int> columnOrder_;
  std::vector<std::unique_ptr<Row>> rows_;    // shown, in order
  std::vector<std::unique_ptr<Row>> hidden_;  // kept out of sight, in no order
  std::uint64_t arrivals_ = 0;
  std::string filter_;
  bool outlined_ = false;
  bool arrangeAsked_ = false;
  std::map<std::string, Row*, common::LessIgnoringCase> byKey_;
  Row* selected_ = nullptr;
  bool selectionGone_ = false;
  bool sorted_ = false;
  int sortKey_ = 1;
  ui::SortOrder sortOrder_ = ui::SortOrder::Ascending;
  TextOrder textOrder_;
  ImageList* smallIcons_ = nullptr;
  bool gridLines_ = false;
  bool fullRowSelect_ = false;
  bool checkBoxes_ = false;
  bool fitAsked_ = false;
  bool columnsChangeTold_ = false;
  // Column 1's width before the outline widened it; -1 when it did not.
  int widthBeforeOutline_ = -1;
  // Lets a posted fit find out whether the list is still there.
  std::shared_ptr<ListView*> self_ = std::make_shared<ListView*>(this);
};

}  // namespace ui
