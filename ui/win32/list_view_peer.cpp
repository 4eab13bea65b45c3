/*
 * Keeps an owner-data, report-style list view window in step with a ui::ListView model. The Show
 * methods push the model's count, selection, options, columns, colours and icons into the window
 * while updating_ is set, so the notifications they cause are ignored. OnNotify and OnMessage turn
 * the window's notifications and mouse presses into model calls and events. Cell text, icons and
 * check states are supplied on request in AnswerDisplayInfo. shownColumns_ maps window column
 * indexes to model columns and is rebuilt by ShowColumns.
 */
#include "ui/win32/list_view_peer.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/ascii.h"
#include "common/utf.h"
#include "ui/win32/dib_section.h"
#include "ui/win32/redraw_pause.h"

namespace ui::win32 {
namespace {

// Posted to itself when the user dropped a dragged column header.
constexpr UINT kTakeColumnOrder = WM_APP + 0x51;

int ColumnFormat(ui::Alignment alignment) {
  switch (alignment) {
    case ui::Alignment::Right:
      return LVCFMT_RIGHT;
    case ui::Alignment::Center:
      return LVCFMT_CENTER;
    case ui::Alignment::Left:
      break;
  }
  return LVCFMT_LEFT;
}

// The first row from `start` on (going round) whose text begins with what
// the user typed: the list's type-ahead search, which an owner-data window
// leaves to its owner.
int FindRowStartingWith(const ui::ListView& list, const NMLVFINDITEMW& find) {
  // Only string or partial searches that carry a text are answered; -1 tells the window that no
  // row matched.
  if (!(find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.lvfi.psz) return -1;
  const std::string prefix = common::Narrow(find.lvfi.psz);
  const int count = list.RowCount();
  const int start = std::max(find.iStart, 0);
  for (int i = 0; i < count; ++i) {
    // Wraps round: with 10 rows and a start of 7, the rows tried are 7, 8, 9, then 0 to 6. With no
    // rows the loop does not run.
    const int row = (start + i) % count;
    if (common::StartsWithIgnoringCase(list.Text(row), prefix)) return row;
  }
  return -1;
}

}  // namespace

ListViewPeer::ListViewPeer(Toolkit& toolkit, ui::ListView& list)
    : ControlPeer(toolkit, list, Clicks::FromNotifications), list_(list) {
  Create(WindowClass::System, WC_LISTVIEWW, LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP,
         WS_EX_CLIENTEDGE);
  // Creation failed; Sync and RowsChanged check for a window before touching it.
  if (!Handle()) return;
  ShowOptions();
  ShowColumns();
  ShowColors();
  ShowImages();
  // The count goes in before the selection, so the selected row exists in the window.
  ShowCount();
  ShowSelection();
}

ListViewPeer::~ListViewPeer() {
  // The window would destroy the image list it shows; the list is ours.
  if (Handle()) ListView_SetImageList(Handle(), nullptr, LVSIL_SMALL);
}

void ListViewPeer::Sync(ui::Prop changed) {
  if (!Handle()) return;
  switch (changed) {
    case ui::Prop::Items:
      ShowCount();
      ShowSelection();
      break;
    case ui::Prop::Value:
      ShowSelection();
      break;
    case ui::Prop::Style: {
      const RedrawPause pause(Handle());
      ShowOptions();
      ShowColumns();
      ShowImages();
      InvalidateRect(Handle(), nullptr, TRUE);
      break;
    }
    case ui::Prop::Colors:
      ShowColors();
      ControlPeer::Sync(changed);
      break;
    case ui::Prop::Caption:  // a list shows no caption
      break;
    case ui::Prop::Scale: {
      ControlPeer::Sync(changed);
      const RedrawPause pause(Handle());
      ShowColumns();
      break;
    }
    default:
      ControlPeer::Sync(changed);
      break;
  }
}

void ListViewPeer::RowsChanged(int first, int last) {
  if (!Handle()) return;
  CopyNewImages();
  // Rows out of sight are asked for when they are scrolled in; only those on
  // screen (and the one partly shown at the bottom) need painting now.
  const int top = ListView_GetTopIndex(Handle());
  const int bottom = top + ListView_GetCountPerPage(Handle());
  first = std::max(first, top);
  // Clamped to the rows on screen and to the window's last row; e.g. rows 5 to 200 with rows 40 to
  // 60 in view redraw only 40 to 60.
  last = std::min({last, bottom, ListView_GetItemCount(Handle()) - 1});
  if (first <= last) ListView_RedrawItems(Handle(), first, last);
}

void ListViewPeer::ShowCount() {
  updating_ = true;
  // NOSCROLL keeps the scroll position, and NOINVALIDATEALL leaves repainting to RowsChanged.
  ListView_SetItemCountEx(Handle(), list_.RowCount(), LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL);
  updating_ = false;
}

void ListViewPeer::ShowSelection() {
  const int wanted = list_.SelectedRow();
  // Returns when the window already agrees, -1 meaning no selection; this avoids a burst of change
  // notifications.
  if (ListView_GetNextItem(Handle(), -1, LVNI_SELECTED) == wanted) return;
  updating_ = true;
  // Index -1 addresses every row, clearing all selections before the wanted row is set.
  ListView_SetItemState(Handle(), -1, 0, LVIS_SELECTED);
  if (wanted >= 0) {
    ListView_SetItemState(Handle(), wanted, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  updating_ = false;
}

void ListViewPeer::TakeSelection() {
  const int row = ListView_GetNextItem(Handle(), -1, LVNI_SELECTED);
  if (row == list_.SelectedRow()) return;
  if (row < 0) {
    // Deselection reaches the model without any click event.
    list_.SetSelectedRow(-1);
    return;
  }
  // Tells the coming NM_CLICK that this press has already raised its item click.
  pressClickedRow_ = true;
  list_.RaiseItemClick(row);
}

void ListViewPeer::ShowOptions() {
  constexpr DWORD kOptions =
      LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_DOUBLEBUFFER | LVS_EX_HEADERDRAGDROP;
  const DWORD chosen = LVS_EX_DOUBLEBUFFER | LVS_EX_HEADERDRAGDROP | (list_.GridLines() ? LVS_EX_GRIDLINES : 0) |
                       (list_.FullRowSelect() ? LVS_EX_FULLROWSELECT : 0) |
                       (list_.CheckBoxes() ? LVS_EX_CHECKBOXES : 0);
  updating_ = true;
  // The kOptions mask limits the change to these five styles; double buffering and header dragging
  // are always on.
  ListView_SetExtendedListViewStyleEx(Handle(), kOptions, chosen);
  // An owner-data window keeps no check marks: it asks for them with the text.
  ListView_SetCallbackMask(Handle(), list_.CheckBoxes() ? LVIS_STATEIMAGEMASK : 0);
  updating_ = false;
}

void ListViewPeer::ShowColumns() {
  updating_ = true;
  // The window holds the shown columns in the model's order, each drawing
  // its model column's cells, and shows them in the list's column order.
  shownColumns_.clear();
  // Model columns are numbered from 1; only the shown ones get a window column.
  for (int column = 1; column <= list_.ColumnCount(); ++column)
    if (list_.ColumnShown(column)) shownColumns_.push_back(column);
  const int wanted = static_cast<int>(shownColumns_.size());
  int present = Header_GetItemCount(ListView_GetHeader(Handle()));
  while (present > wanted) ListView_DeleteColumn(Handle(), --present);
  for (int index = 0; index < wanted; ++index) {
    const int column = shownColumns_[static_cast<std::size_t>(index)];
    const ui::ListColumn& model = list_.Column(column);
    std::wstring caption = common::Widen(model.caption);
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    info.fmt = ColumnFormat(model.alignment);
    info.cx = Scale().Pixels(model.width);
    info.pszText = caption.data();
    // The window index as subitem, which AnswerDisplayInfo and the notifications map back through
    // ColumnAt.
    info.iSubItem = index;
    // Existing window columns are reused; only missing ones are inserted.
    if (index >= present) {
      ListView_InsertColumn(Handle(), index, &info);
    } else {
      ListView_SetColumn(Handle(), index, &info);
    }
  }
  std::vector<int> order;
  for (const int column : list_.ColumnOrder())
    if (const int index = IndexOfColumn(column); index >= 0) order.push_back(index);
  // With nothing to order, the window's current order is left as it is.
  if (!order.empty()) ListView_SetColumnOrderArray(Handle(), static_cast<int>(order.size()), order.data());
  ShowSortArrows();
  updating_ = false;
}

int ListViewPeer::IndexOfColumn(int column) const {
  const auto found = std::find(shownColumns_.begin(), shownColumns_.end(), column);
  return found == shownColumns_.end() ? -1 : static_cast<int>(found - shownColumns_.begin());
}

int ListViewPeer::ColumnAt(int index) const {
  return index >= 0 && index < static_cast<int>(shownColumns_.size()) ? shownColumns_[static_cast<std::size_t>(index)]
                                                                      : 0;
}

void ListViewPeer::TakeColumnOrder() {
  // One slot for each window column, which is the count the window's order array must have.
  std::vector<int> indexes(shownColumns_.size());
  if (indexes.empty() ||
      !ListView_GetColumnOrderArray(Handle(), static_cast<int>(indexes.size()), indexes.data()))
    return;
  // The hidden columns keep their places among the others.
  std::vector<int> order = list_.ColumnOrder();
  auto next = indexes.begin();
  for (int& column : order)
    if (list_.ColumnShown(column) && next != indexes.end()) column = ColumnAt(*next++);
  list_.ReportColumnOrder(std::move(order));
}

void ListViewPeer::ShowSortArrows() {
  const HWND header = ListView_GetHeader(Handle());
  const int count = Header_GetItemCount(header);
  for (int index = 0; index < count; ++index) {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (!Header_GetItem(header, index, &item)) continue;
    // Both arrows are cleared, then set on the sort column only; a hidden sort key gives index -1
    // and marks nothing.
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (list_.Sorted() && index == IndexOfColumn(list_.SortKey())) {
      item.fmt |= list_.SortOrder() == ui::SortOrder::Ascending ? HDF_SORTUP : HDF_SORTDOWN;
    }
    Header_SetItem(header, index, &item);
  }
}

void ListViewPeer::ShowColors() {
  const COLORREF back = ToColorRef(list_.BackColor());
  ListView_SetBkColor(Handle(), back);
  // The same colour behind the cell text, so the text has no background of a different colour.
  ListView_SetTextBkColor(Handle(), back);
  ListView_SetTextColor(Handle(), ToColorRef(list_.ForeColor()));
}

void ListViewPeer::ShowImages() {
  const ui::ImageList* source = list_.SmallIcons();
  // A new window image list is made only when the model switches to another source; otherwise only
  // newly added pictures are appended.
  if (source != imagesFrom_) {
    UniqueImageList fresh(source ? ImageList_Create(ui::ImageList::kImageSize, ui::ImageList::kImageSize, ILC_COLOR32,
                                                    16, 16)
                                 : nullptr);
    // The window takes the new list before the assignment below destroys the old one.
    ListView_SetImageList(Handle(), fresh.get(), LVSIL_SMALL);
    // The old list goes only once the window has let it go.
    images_ = std::move(fresh);
    imagesFrom_ = source;
    // Restarting the count makes CopyNewImages copy every picture of the new source.
    imagesCopied_ = 0;
  }
  CopyNewImages();
}

void ListViewPeer::CopyNewImages() {
  if (!imagesFrom_ || !images_) return;
  constexpr int kSize = ui::ImageList::kImageSize;
  // Source pictures are numbered from 1. Each call copies those added since the last, stopping at
  // the first failure so a later call retries it.
  while (imagesCopied_ < imagesFrom_->Count()) {
    const ui::Canvas& picture = imagesFrom_->Picture(imagesCopied_ + 1);
    const std::optional<DibSection> dib = CreateDibSection(nullptr, kSize, kSize);
    if (!dib) return;
    // Every pixel opaque: the picture already shows the list's background.
    for (int i = 0; i < kSize * kSize; ++i) dib->pixels[i] = picture.Pixels()[i] | 0xFF000000u;
    if (ImageList_Add(images_.get(), dib->bitmap.get(), nullptr) < 0) return;
    ++imagesCopied_;
  }
}

void ListViewPeer::AnswerDisplayInfo(LVITEMW& item) {
  const int row = item.iItem;
  // Requests for rows the model does not have are left unanswered.
  if (row < 0 || row >= list_.RowCount()) return;
  if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
    // The window asks by its own column index.
    const int column = ColumnAt(item.iSubItem);
    std::string shown = list_.Text(row, column);
    // In an outline, the row's marks are put before the text of model column 1 only.
    if (column == 1 && list_.Outlined()) shown = ui::OutlineText(list_.Marks(row)) + shown;
    const std::wstring text = common::Widen(shown);
    // The buffer holds cchTextMax characters with the terminator: for 260, at most 259 characters
    // are copied.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    text.copy(item.pszText, length);
    item.pszText[length] = L'\0';
  }
  if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0) {
    CopyNewImages();
    const int image = list_.SmallIcon(row);
    // Model icons count from 1 and the window's from 0; icons not yet copied show no image.
    item.iImage = image > 0 && image <= imagesCopied_ ? image - 1 : I_IMAGENONE;
  }
  if ((item.mask & LVIF_STATE) && list_.CheckBoxes()) {
    // State image 1 shows an empty box and 2 a checked one.
    item.state = INDEXTOSTATEIMAGEMASK(list_.Checked(row) ? 2 : 1);
    item.stateMask = LVIS_STATEIMAGEMASK;
  }
}

bool ListViewPeer::OnReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (message == WM_NOTIFY) return OnNotify(*reinterpret_cast<const NMHDR*>(lparam), result);
  return ControlPeer::OnReflected(message, wparam, lparam, result);
}

bool ListViewPeer::OnNotify(const NMHDR& header, LRESULT& result) {
  result = 0;
  switch (header.code) {
    case LVN_GETDISPINFOW:
      AnswerDisplayInfo(reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header))->item);
      return true;
    case LVN_ODFINDITEMW:
      result = FindRowStartingWith(list_, reinterpret_cast<const NMLVFINDITEMW&>(header));
      return true;
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      // Only selection changes the user made are taken; those caused by ShowSelection arrive while
      // updating_ is set.
      if (!updating_ && (change.uChanged & LVIF_STATE) && ((change.uOldState ^ change.uNewState) & LVIS_SELECTED)) {
        TakeSelection();
      }
      return true;
    }
    case LVN_ODSTATECHANGED: {
      const auto& change = reinterpret_cast<const NMLVODSTATECHANGE&>(header);
      // An owner-data window reports changes over a range of rows this way instead of row by row.
      if (!updating_ && ((change.uOldState ^ change.uNewState) & LVIS_SELECTED)) TakeSelection();
      return true;
    }
    case LVN_COLUMNCLICK:
      // ColumnAt turns the window index into the model column, 0 if there is none.
      list_.RaiseColumnClick(ColumnAt(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem));
      return true;
    case NM_CLICK: {
      // A click on the row that is already selected changes no state, yet
      // it is a click on that row.
      const int row = reinterpret_cast<const NMITEMACTIVATE&>(header).iItem;
      // The flag is cleared whichever way, ready for the next press.
      if (!pressClickedRow_ && row >= 0 && row == list_.SelectedRow()) list_.RaiseItemClick(row);
      pressClickedRow_ = false;
      return true;
    }
    case NM_DBLCLK:
      list_.RaiseDblClick();
      return true;
    case NM_RCLICK: {
      // The window keeps the right button's release to itself and reports it here.
      const POINT at = reinterpret_cast<const NMITEMACTIVATE&>(header).ptAction;
      list_.RaiseMouseUp(ui::MouseButton::Right, KeyShift(), Twips(at.x), Twips(at.y));
      return true;
    }
    case LVN_KEYDOWN: {
      const int key = reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey;
      // Space toggles the selected row's check box before the key itself is reported.
      if (key == VK_SPACE && list_.CheckBoxes() && list_.SelectedRow() >= 0) list_.RaiseItemCheck(list_.SelectedRow());
      list_.RaiseKeyDown(key, KeyShift());
      return true;
    }
    default:
      return false;
  }
}

bool ListViewPeer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // A new press: no row of it has been reported as clicked yet.
      pressClickedRow_ = false;
      // A press on a fold mark takes the focus but is kept from the window, so the selection does
      // not move.
      if (FoldedBranch(lparam)) {
        SetFocus(Handle());
        result = 0;
        return true;
      }
      ControlPeer::OnMessage(message, wparam, lparam, result);
      // The base handler's own result is not used. Returning false passes the press on to the
      // window's default handling, which selects the row, unless the press hit a check box.
      if (!ToggledCheckBox(lparam)) return false;
      result = 0;
      return true;
    case WM_LBUTTONDBLCLK:
      // A double click on a check box only toggles it; other double clicks go to the base handler.
      if (!ToggledCheckBox(lparam)) return ControlPeer::OnMessage(message, wparam, lparam, result);
      result = 0;
      return true;
    case WM_RBUTTONUP:
      return false;  // reported by NM_RCLICK
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
      // Only notifications from the list's own header are handled here.
      if (header.hwndFrom != ListView_GetHeader(Handle())) return false;
      if (header.code == NM_RCLICK) {
        list_.RaiseColumnMenu();
        // TRUE tells the header that the right click was dealt with.
        result = TRUE;
        return true;
      }
      // The header applies a dragged column's new place after telling it.
      if (header.code == HDN_ENDDRAG) PostMessageW(Handle(), kTakeColumnOrder, 0, 0);
      OnHeaderNotify(reinterpret_cast<const NMHEADERW&>(header));
      // Falls through to default handling so the header's notification keeps its usual effect.
      return false;
    }
    case WM_GETDLGCODE: {
      // Enter reaches the list (as a key, and for its key event) instead of
      // pressing the form's default button.
      result = CallDefault(message, wparam, lparam);
      const auto* pending = reinterpret_cast<const MSG*>(lparam);
      // DLGC_WANTMESSAGE asks the dialog manager to deliver this Enter to the list.
      if (pending && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN) result |= DLGC_WANTMESSAGE;
      return true;
    }
    case kTakeColumnOrder:
      TakeColumnOrder();
      result = 0;
      return true;
    case WM_DESTROY:
      // Destroyed with its parent: the window must not destroy our image list.
      ListView_SetImageList(Handle(), nullptr, LVSIL_SMALL);
      return false;
    default:
      return ControlPeer::OnMessage(message, wparam, lparam, result);
  }
}

void ListViewPeer::OnHeaderNotify(const NMHEADERW& notice) {
  // Width changes made by ShowColumns are not reported back to the model.
  if (updating_) return;
  if (notice.hdr.code != HDN_ITEMCHANGEDW && notice.hdr.code != HDN_ITEMCHANGEDA) return;
  if (!notice.pitem || !(notice.pitem->mask & HDI_WIDTH)) return;
  list_.ReportColumnWidth(ColumnAt(notice.iItem), Twips(notice.pitem->cxy));
}

bool ListViewPeer::FoldedBranch(LPARAM point) {
  if (!list_.Outlined()) return false;
  LVHITTESTINFO hit{};
  hit.pt = POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  const int row = ListView_SubItemHitTest(Handle(), &hit);
  // Only a press in the window column that shows model column 1 can hit a fold mark.
  if (row < 0 || hit.iSubItem != IndexOfColumn(1)) return false;
  const ui::ListView::TextSpan span = list_.FoldMarkSpan(row);
  // An empty span means the row shows no fold mark.
  if (span.from == span.to) return false;
  RECT label{};
  if (!ListView_GetSubItemRect(Handle(), row, hit.iSubItem, LVIR_LABEL, &label)) return false;
  // The window draws the text a little after the label's left edge; the
  // mark is taken with a few pixels to spare on either side.
  const ui::DpiScale scale = Scale();
  // Converts pixels given at standard dpi to the window's dpi: at one and a half times the
  // standard dpi, 4 becomes 6.
  const auto scaled = [&scale](int standardPixels) { return MulDiv(standardPixels, scale.dpi, ui::DpiScale::kStandardDpi); };
  const int x = hit.pt.x - (label.left + scaled(4));
  // The mark's span, in window pixels, widened by three scaled pixels on each side.
  if (x < scale.Pixels(span.from) - scaled(3) || x >= scale.Pixels(span.to) + scaled(3)) return false;
  list_.RaiseFoldClick(row);
  return true;
}

bool ListViewPeer::ToggledCheckBox(LPARAM point) {
  if (!list_.CheckBoxes()) return false;
  LVHITTESTINFO hit{};
  hit.pt = POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  const int row = ListView_HitTest(Handle(), &hit);
  // Only a press on the state icon, the check box, counts.
  if (row < 0 || !(hit.flags & LVHT_ONITEMSTATEICON)) return false;
  SetFocus(Handle());
  list_.RaiseItemCheck(row);
  return true;
}

}  // namespace ui::win32
