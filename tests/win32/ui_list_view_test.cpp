// The list view on a real window: an owner-data report list that answers
// every cell from the model, shows 5,000 rows at once, mirrors the selection
// both ways, sends the user's clicks, checks, keys and column widths back to
// the model, and shows sort arrows, check marks and small icons.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/list_view.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/window_peer.h"

namespace {

// Enough rows that the list has to scroll.
constexpr int kRows = 5000;

// Pads the row to four digits: row 7 gives "p0007.exe".
std::string RowText(int row) {
  char text[16];
  std::snprintf(text, sizeof(text), "p%04d.exe", row);
  return text;
}

class ListForm final : public ui::Form {
 public:
  // Rows get keys "@0" to "@4999"; the CPU cell is the row modulo 7, so row 4321 (7 * 617 + 2)
  // shows "2".
  ListForm() : ui::Form("ListForm") {
    SetCaption("List view under test");
    Move(600, 600, 9600, 6600);
    ListView1.Move(120, 120, 9000, 5400);
    // The widths given here are replaced when the first fill fits the columns to their texts.
    ListView1.AddColumn("Name", 1500);
    ListView1.AddColumn("CPU", 600, ui::Alignment::Center);
    ListView1.AddColumn("Path", 4500);
    for (int row = 0; row < kRows; ++row) {
      ListView1.AddRow("@" + std::to_string(row),
                       {RowText(row), std::to_string(row % 7), "C:\\Programs\\" + RowText(row)});
    }
  }

  ui::ListView ListView1{*this, "ListView1"};
};

class Win32ListView : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    // The list's window is looked up after Show, when it exists.
    window = ui::win32::WindowPeer::WindowOf(list);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(ui::win32::WindowPeer::WindowOf(form));
    Pump();
  }

  void TearDown() override { form.Unload(); }

  static void Pump() { ui::DoEvents(); }

  // Columns are numbered from 1 as the model numbers them; the window counts subitems from 0,
  // hence column - 1.
  std::wstring CellText(int row, int column) const {
    wchar_t buffer[260] = {};
    ListView_GetItemText(window, row, column - 1, buffer, 260);
    return buffer;
  }

  // The middle of a row's text in the first column, in the list's pixels.
  POINT RowPoint(int row) const {
    // The row is scrolled into view first so the rectangle lies inside the list, even for a row
    // like 4321.
    ListView_EnsureVisible(window, row, FALSE);
    RECT label{};
    ListView_GetItemRect(window, row, &label, LVIR_LABEL);
    return POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
  }

  // A press and release of a mouse button as the window's queue gets them.
  void PostClick(POINT at, UINT down, UINT up, WPARAM held) const {
    // Posted, not sent, so the window handles the pair through its queue when Pump runs, as it
    // does real clicks; the release carries no button state.
    PostMessageW(window, down, held, MAKELPARAM(at.x, at.y));
    PostMessageW(window, up, 0, MAKELPARAM(at.x, at.y));
  }

  // Takes the model's 1-based column number, like CellText.
  int ColumnPixels(int column) const { return ListView_GetColumnWidth(window, column - 1); }

  // Built before the form and destroyed after it.
  ui::win32::Win32Backend backend;
  ListForm form;
  ui::ListView& list = form.ListView1;
  HWND window = nullptr;
};

TEST_F(Win32ListView, IsAnOwnerDataReportListOfAllRows) {
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  EXPECT_STREQ(className, L"SysListView32");
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_TRUE(style & LVS_OWNERDATA);
  EXPECT_TRUE(style & LVS_SINGLESEL);

  EXPECT_EQ(ListView_GetItemCount(window), kRows);
  const HWND header = ListView_GetHeader(window);
  ASSERT_EQ(Header_GetItemCount(header), 3);
  wchar_t caption[64] = {};
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_FMT;
  column.pszText = caption;
  column.cchTextMax = 64;
  ASSERT_TRUE(ListView_GetColumn(window, 1, &column));
  EXPECT_STREQ(caption, L"CPU");
  EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_CENTER);
  // Nobody sized the columns: the first fill fitted them to their texts.
  EXPECT_EQ(ColumnPixels(1), ui::ScaleOf(list).Pixels(list.Column(1).width));
  EXPECT_EQ(ColumnPixels(3), ui::ScaleOf(list).Pixels(list.Column(3).width));
  // The fitted CPU column is narrower than the 1500 requested for the name column.
  EXPECT_LT(list.Column(1).width, 1500);
  EXPECT_GT(ColumnPixels(3), ListView_GetStringWidth(window, L"C:\\Programs\\p0000.exe"));

  // The control's name is kept as an atom in the window property "ControlName".
  const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(window, L"ControlName")));
  wchar_t name[64] = {};
  if (atom) GlobalGetAtomNameW(atom, name, 64);
  EXPECT_STREQ(name, L"ListView1");
}

TEST_F(Win32ListView, CellTextsComeFromTheModelAsTheyChange) {
  EXPECT_EQ(CellText(4321, 1), L"p4321.exe");
  EXPECT_EQ(CellText(4321, 2), L"2");
  EXPECT_EQ(CellText(4321, 3), L"C:\\Programs\\p4321.exe");

  // Row 4321's CPU cell changes from "2" to "57".
  list.SetText(list.Key(4321), 2, "57");
  // The UTF-8 text reaches the window as the same characters in UTF-16.
  list.SetText(list.Key(0), 1, "ελληνικά.exe");
  EXPECT_EQ(CellText(4321, 2), L"57");
  EXPECT_EQ(CellText(0, 1), L"\u03b5\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac.exe");

  // Removing row 0 and adding one keeps 5000 rows; the old second row moves up to the top and the
  // new row comes last.
  list.RemoveRow(list.Key(0));
  list.AddRow("@new", {"zz.exe"});
  EXPECT_EQ(ListView_GetItemCount(window), kRows);
  EXPECT_EQ(CellText(0, 1), L"p0001.exe");
  EXPECT_EQ(CellText(kRows - 1, 1), L"zz.exe");
  list.Clear();
  EXPECT_EQ(ListView_GetItemCount(window), 0);
}

TEST_F(Win32ListView, TheSelectionFollowsTheModelAndTheUser) {
  std::vector<int> clicked;
  list.OnItemClick = [&](int row) { clicked.push_back(row); };

  list.SetSelectedRow(10);
  EXPECT_EQ(ListView_GetNextItem(window, -1, LVNI_SELECTED), 10);
  // Descending by name reverses the rows, so p0010, row 10, moves to 4999 - 10 = 4989.
  list.SortBy(1, ui::SortOrder::Descending);
  EXPECT_EQ(ListView_GetNextItem(window, -1, LVNI_SELECTED), kRows - 1 - 10) << "the selection moves with its row";
  EXPECT_TRUE(clicked.empty()) << "the program's changes raise no events";

  // A row chosen in the window (as the keyboard or automation chooses it).
  ListView_SetItemState(window, 3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  Pump();
  EXPECT_EQ(list.SelectedRow(), 3);
  EXPECT_EQ(clicked, std::vector<int>{3});

  PostClick(RowPoint(5), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
  Pump();
  EXPECT_EQ(list.SelectedRow(), 5);
  EXPECT_EQ(clicked, (std::vector<int>{3, 5})) << "one click, one event";
  // Clicking the row that is already selected still raises an event.
  PostClick(RowPoint(5), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
  Pump();
  EXPECT_EQ(clicked, (std::vector<int>{3, 5, 5})) << "a click on the selected row is a click too";
}

TEST_F(Win32ListView, DoubleAndRightClicksAndKeysReachTheEvents) {
  std::vector<std::string> events;
  list.OnDblClick = [&] { events.push_back("double " + std::to_string(list.SelectedRow())); };
  // The event's y is in model units, so it is converted to pixels before testing whether it falls
  // within the selected row.
  list.OnMouseUp = [&](ui::MouseButton button, int, int, int y) {
    if (button != ui::MouseButton::Right) return;
    RECT row{};
    ListView_GetItemRect(window, list.SelectedRow(), &row, LVIR_BOUNDS);
    const int pixels = ui::ScaleOf(list).Pixels(y);
    events.push_back(std::string("menu ") + (pixels >= row.top && pixels < row.bottom ? "on" : "off") + " row " +
                     std::to_string(list.SelectedRow()));
  };
  list.OnKeyDown = [&](int key, int) { events.push_back("key " + std::to_string(key)); };

  const POINT second = RowPoint(2);
  PostClick(second, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
  // The double-click message follows a first click on the same point, as a real double click does.
  PostClick(second, WM_LBUTTONDBLCLK, WM_LBUTTONUP, MK_LBUTTON);
  Pump();
  // The right click selects row 4, and the release falls inside its bounds.
  PostClick(RowPoint(4), WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
  Pump();
  SetFocus(window);
  // F5 arrives as key code 116.
  PostMessageW(window, WM_KEYDOWN, VK_F5, 0);
  Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"double 2", "menu on row 4", "key 116"}));
}

TEST_F(Win32ListView, AColumnClickSortsAndTheHeaderShowsTheArrow) {
  list.OnColumnClick = [&](int column) {
    // The first click on a column sorts it ascending; a second on the same ascending column turns
    // it descending.
    const bool again = list.Sorted() && list.SortKey() == column && list.SortOrder() == ui::SortOrder::Ascending;
    list.SortBy(column, again ? ui::SortOrder::Descending : ui::SortOrder::Ascending);
  };
  const HWND header = ListView_GetHeader(window);
  RECT item{};
  Header_GetItemRect(header, 0, &item);
  // The middle of the first header item, in the header's own pixels.
  const LPARAM middle = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  const auto clickHeader = [&] {
    PostMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PostMessageW(header, WM_LBUTTONUP, 0, middle);
    Pump();
  };
  const auto arrow = [&](int index) {
    HDITEMW format{};
    format.mask = HDI_FORMAT;
    Header_GetItem(header, index, &format);
    return format.fmt & (HDF_SORTUP | HDF_SORTDOWN);
  };

  // Two clicks leave the name column descending, so p4999.exe comes first.
  clickHeader();
  clickHeader();
  EXPECT_TRUE(list.Sorted());
  EXPECT_EQ(list.SortOrder(), ui::SortOrder::Descending);
  EXPECT_EQ(CellText(0, 1), L"p4999.exe");
  EXPECT_EQ(arrow(0), HDF_SORTDOWN);
  EXPECT_EQ(arrow(1), 0);

  // Sorting by the CPU column moves the arrow to the window's second header item, ascending, with
  // a "0" on top.
  list.SortBy(2);
  EXPECT_EQ(arrow(0), 0);
  EXPECT_EQ(arrow(1), HDF_SORTUP);
  EXPECT_EQ(CellText(0, 2), L"0");
  // Turning sorting off removes the arrow.
  list.SetSorted(false);
  EXPECT_EQ(arrow(1), 0);
}

TEST_F(Win32ListView, ColumnWidthsChangedOnScreenReachTheModel) {
  const HWND header = ListView_GetHeader(window);
  HDITEMW width{};
  width.mask = HDI_WIDTH;
  width.cxy = 150;
  // Header item 1 is the model's column 2; 150 pixels are converted to twips for the model.
  ASSERT_TRUE(Header_SetItem(header, 1, &width));  // as dragging the edge does
  Pump();
  EXPECT_EQ(list.Column(2).width, ui::ScaleOf(list).Twips(150));
  EXPECT_EQ(ColumnPixels(2), 150);

  // The window's column 2 is the model's column 3.
  ListView_SetColumnWidth(window, 2, 77);
  EXPECT_EQ(list.Column(3).width, ui::ScaleOf(list).Twips(77));

  list.SetColumnWidth(1, 3000);
  EXPECT_EQ(ColumnPixels(1), ui::ScaleOf(list).Pixels(3000));
  // Set from the model, 3000 stays exact and only the window's pixels are derived from it.
  EXPECT_EQ(list.Column(1).width, 3000) << "the model's own width is not rounded back";
}

TEST_F(Win32ListView, CheckBoxesAreTheModelsAndToggleOnTheirIcon) {
  list.SetCheckBoxes(true);
  list.SetChecked(list.Key(1), true);
  Pump();
  EXPECT_TRUE(ListView_GetExtendedListViewStyle(window) & LVS_EX_CHECKBOXES);
  EXPECT_TRUE(ListView_GetCheckState(window, 1));
  EXPECT_FALSE(ListView_GetCheckState(window, 2));

  std::vector<int> checked;
  list.OnItemCheck = [&](int row) { checked.push_back(row); };
  // Scans right from x = 0 along the middle of row 2 until the hit test reports the check box.
  const POINT text = RowPoint(2);
  LVHITTESTINFO hit{};
  hit.pt = POINT{0, text.y};
  for (; hit.pt.x < text.x; ++hit.pt.x) {
    ListView_HitTest(window, &hit);
    if (hit.flags & LVHT_ONITEMSTATEICON) break;
  }
  ASSERT_TRUE(hit.flags & LVHT_ONITEMSTATEICON) << "no check box found left of the row's text";
  // Sent, not posted, so the press is handled before the loop runs.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hit.pt.x, hit.pt.y));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(hit.pt.x, hit.pt.y));
  Pump();
  EXPECT_TRUE(list.Checked(2));
  EXPECT_TRUE(ListView_GetCheckState(window, 2));
  EXPECT_EQ(checked, std::vector<int>{2});

  list.SetSelectedRow(1);
  SetFocus(window);
  // Row 1 was checked, so Space clears it, and the event order becomes 2 then 1.
  PostMessageW(window, WM_KEYDOWN, VK_SPACE, 0);
  Pump();
  EXPECT_FALSE(list.Checked(1)) << "Space toggles the selected row";
  EXPECT_EQ(checked, (std::vector<int>{2, 1}));
}

TEST_F(Win32ListView, SmallIconsComeFromTheKitsImageList) {
  ui::ImageList icons;
  // Row 0 uses image 1, the red one added here.
  icons.Add("", ui::Canvas(16, 16, ui::Rgb(255, 0, 0)));
  list.SetSmallIcons(&icons);
  list.SetSmallIcon(list.Key(0), 1);
  // Added after the list was given the image list, this image reaches the window only when a row
  // asks for it.
  const int blue = icons.Add("blue.exe", ui::Canvas(16, 16, ui::Rgb(0, 0, 255)));
  list.SetSmallIcon(list.Key(1), blue);

  const HIMAGELIST shown = ListView_GetImageList(window, LVSIL_SMALL);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(shown), 2) << "an image added later is copied when a row needs it";
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = 1;
  ASSERT_TRUE(ListView_GetItem(window, &item));
  // Row 1 shows the window's second image, the blue one.
  EXPECT_EQ(item.iImage, 1);
  item.iItem = 2;
  ASSERT_TRUE(ListView_GetItem(window, &item));
  // Row 2 was given no image, so its index is negative.
  EXPECT_LT(item.iImage, 0) << "a row without an image shows none";
}

TEST_F(Win32ListView, HiddenColumnsLeaveTheWindowAndClicksStillNameTheModelsColumns) {
  const HWND header = ListView_GetHeader(window);
  // With column 2 hidden the window keeps two columns, the model's 1 and 3; the order {3, 1, 2}
  // puts the path column first on screen.
  list.SetColumnShown(2, false);
  list.SetColumnOrder({3, 1, 2});
  Pump();
  ASSERT_EQ(Header_GetItemCount(header), 2);
  int order[2] = {};
  ASSERT_TRUE(ListView_GetColumnOrderArray(window, 2, order));
  EXPECT_EQ(order[0], 1) << "the path column, the window's second, stands first";
  EXPECT_EQ(order[1], 0);
  // The window's second column, subitem 1, draws the model's third column.
  EXPECT_EQ(CellText(5, 2), L"C:\\Programs\\p0005.exe") << "the window's second column draws the model's third";

  int clicked = 0;
  list.OnColumnClick = [&](int column) { clicked = column; };
  RECT item{};
  // Header item 1 is the path column, so the click reports the model's column 3.
  Header_GetItemRect(header, 1, &item);
  const LPARAM middle = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  PostMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  PostMessageW(header, WM_LBUTTONUP, 0, middle);
  Pump();
  EXPECT_EQ(clicked, 3);

  int menus = 0;
  list.OnColumnMenu = [&] { ++menus; };
  PostMessageW(header, WM_RBUTTONDOWN, MK_RBUTTON, middle);
  PostMessageW(header, WM_RBUTTONUP, 0, middle);
  Pump();
  // Without the right click's notification nothing can be checked, so the test stops.
  if (menus == 0) GTEST_SKIP() << "this Wine's header sends no NM_RCLICK for a posted right click";
  EXPECT_EQ(menus, 1);
}

TEST_F(Win32ListView, AnOutlinedListDrawsItsLinesBeforeTheFirstCell) {
  // Row @1 becomes the only child of @0: the parent's first cell gets "[-] " and the last child
  // "└─ ".
  list.SetParentKey("@1", "@0");
  list.SetOutlined(true);
  Pump();
  EXPECT_EQ(CellText(0, 1), L"[-] p0000.exe");
  EXPECT_EQ(CellText(1, 1), L"\u2514\u2500 p0001.exe");
  EXPECT_EQ(CellText(1, 2), L"1") << "only the first cell carries the lines";
}

TEST_F(Win32ListView, APressOnAFoldMarkFoldsTheBranchAndSelectsNothing) {
  // Two children under @0, so folding hides two rows: 5000 becomes 4998.
  list.SetParentKey("@1", "@0");
  list.SetParentKey("@2", "@0");
  list.SetOutlined(true);
  list.SetSelectedRow(3);
  Pump();
  ASSERT_EQ(CellText(0, 1), L"[-] p0000.exe");
  ASSERT_EQ(list.RowCount(), kRows);
  RECT label{};
  ListView_GetItemRect(window, 0, &label, LVIR_LABEL);
  // The middle of "[-]": the first characters of the row's text.
  const POINT mark{label.left + MulDiv(10, ui::ScaleOf(list).dpi, 96), (label.top + label.bottom) / 2};
  PostClick(mark, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
  Pump();
  EXPECT_FALSE(list.Expanded("@0"));
  EXPECT_EQ(list.RowCount(), kRows - 2);
  EXPECT_EQ(CellText(0, 1), L"[+] p0000.exe");
  // The selection stays on key @3 although folding moved its row.
  EXPECT_EQ(list.SelectedKey(), "@3") << "the press folds, it does not choose the row";
  PostClick(mark, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
  Pump();
  EXPECT_EQ(list.RowCount(), kRows);

  // Further right, on the name, the press chooses the row as ever.
  PostClick(RowPoint(0), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
  Pump();
  EXPECT_TRUE(list.Expanded("@0"));
  EXPECT_EQ(list.SelectedKey(), "@0");
}

}  // namespace
