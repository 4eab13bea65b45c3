/*
 * Fills ListView2 with the special folders each time the page is shown, and empties it when the
 * page is hidden. The selected row is mirrored into Label19 (0 for the name, 1 for the path).
 * Every way of opening a folder reads the path from Label19[1], not from the row, so the labels
 * must be updated from the selection before OpenFolder runs.
 */
#include "listutil/special_folders_page.h"

#include <algorithm>
#include <string>

#include "common/text_edit.h"
#include "listutil/column_sorting.h"
#include "listutil/open_folder.h"
#include "listutil/special_folders.h"
#include "ui/app.h"

namespace listutil {
namespace {

constexpr int kKeyEnter = 0x0D;
constexpr int kPathColumn = 2;

// Twips. The list fills the page above the two lines of the chosen folder.
constexpr int kMargin = 120, kListTop = 240;
constexpr int kLabelHeight = 255, kLabelGap = 60, kBottomGap = 430;

}  // namespace

SpecialFoldersPage::SpecialFoldersPage(ui::Frame& page, const i18n::LanguageTexts& texts, platform::Shell& shell,
                                       platform::Launcher& launcher, ui::ImageList& icons)
    : ListView2{page, "ListView2"},
      Label19{page, "Label19", {0, 1}},
      Filter{page, texts},
      texts_(texts),
      shell_(shell),
      launcher_(launcher) {
  ListView2.AddColumn("Special Folder", 2600);
  ListView2.AddColumn("Path", 4200);
  ListView2.SetFullRowSelect(true);
  ListView2.SetSmallIcons(&icons);
  SortOnColumnClick(ListView2);
  ListView2.OnItemClick = [this](int row) { ListView2_ItemClick(row); };
  ListView2.OnDblClick = [this] {
    // The labels are synced with the selected row first, because OpenFolder opens whatever path
    // Label19[1] holds.
    ListView2_ItemClick(ListView2.SelectedRow());
    OpenFolder();
  };
  ListView2.OnKeyDown = [this](int keyCode, int) {
    if (keyCode != kKeyEnter) return;
    ListView2_ItemClick(ListView2.SelectedRow());
    OpenFolder();
  };
  ListView2.OnMouseUp = [this](ui::MouseButton button, int, int, int) {
    // A right click raises the menu only when the window has set OnListMenu.
    if (button == ui::MouseButton::Right && OnListMenu) OnListMenu();
  };
  for (int index : {0, 1}) Label19[index].SetTransparent(true);
  // The path reads as a link: it opens the folder.
  Label19[1].SetMousePointer(ui::MousePointer::Hand);
  Label19[1].OnClick = [this] { OpenFolder(); };
  Filter.Attach({&ListView2});
  // The selected folder went out of sight: its name and path go too, so
  // that the path's link opens no folder the user does not see.
  ListView2.OnSelectionGone = [this] {
    Label19[0].SetCaption({});
    Label19[1].SetCaption({});
  };
}

void SpecialFoldersPage::Shown() {
  Label19[0].SetCaption({});
  Label19[1].SetCaption({});
  {
    ui::BusyCursor hourglass;
    // The busy cursor is scoped to building the list and ends before the first row is selected.
    BuildFolderList();
  }
  // For an empty list, the labels stay blank, so OpenFolder does nothing.
  if (ListView2.RowCount() > 0) {
    ListView2.SetSelectedRow(0);
    ListView2_ItemClick(0);
  }
  ListView2.SetFocus();
}

// Rows are dropped while hidden, and Shown rebuilds them, so paths are read again each time the
// page appears.
void SpecialFoldersPage::Hidden() { ListView2.Clear(); }

void SpecialFoldersPage::WireListMenu(tasks::TaskManagerMenu& menu) {
  menu.open_folder_menu.OnClick = [this] { OpenFolder(); };
}

void SpecialFoldersPage::BuildFolderList() {
  ListView2.Clear();
  for (const SpecialFolder& folder : SpecialFolders()) {
    std::string path = shell_.SpecialFolderPath(folder.csidl);
    // A trailing backslash is added, so "C:\Windows" becomes "C:\Windows\". An empty path stays
    // empty; its row shows no path, and OpenFolder stops at the blank check.
    if (!path.empty() && path.back() != '\\') path += '\\';
    // Keys look like "@36", one per CSIDL.
    ListView2.AddRow("@" + std::to_string(folder.csidl), {texts_.Text(folder.nameKey), std::move(path)}, kFolderImage);
  }
}

void SpecialFoldersPage::ListView2_ItemClick(int row) {
  // Guards against no selection (a negative row) and against rows outside the list.
  if (row < 0 || row >= ListView2.RowCount()) return;
  Label19[0].SetCaption("[" + ListView2.Text(row) + "] :");
  Label19[1].SetCaption(ListView2.Text(row, kPathColumn));
}

void SpecialFoldersPage::OpenFolder() {
  const std::string& path = Label19[1].Caption();
  if (common::IsBlank(path)) return;
  listutil::OpenFolder(launcher_, path);
}

void SpecialFoldersPage::ApplyLayout(const pages::PageLayout& layout) {
  // The labels are laid out upward from the bottom. With height 6000, pathTop is 6000 - 430 - 255
  // = 5315, and nameTop is 5315 - 60 - 255 = 5000.
  const int pathTop = layout.height - kBottomGap - kLabelHeight;
  const int nameTop = pathTop - kLabelGap - kLabelHeight;
  const int width = layout.width - 2 * kMargin;
  const int listTop = Filter.Place(kMargin, kListTop, width);
  // The list starts below the filter row: 240 + 315 + 60 = 615. It fills down to the name label
  // (5000 - 120 - 615 = 4265), but keeps at least 600 even on a short page.
  ListView2.Move(kMargin, listTop, width, std::max(nameTop - kMargin - listTop, 600));
  Label19[0].Move(kMargin, nameTop, width, kLabelHeight);
  Label19[1].Move(kMargin, pathTop, width, kLabelHeight);
}

}  // namespace listutil
