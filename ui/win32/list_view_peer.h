#pragma once
// A list view on screen: an owner-data (virtual) SysListView32 in report view.
// The window keeps no rows of its own; it asks the model for each cell it
// paints, so a changed row repaints that row only and the row count costs
// nothing. The window keeps the selection (by position), which follows the
// model both ways; check boxes, column widths and the user's clicks and keys
// go back to the model.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "platform/win32/handles.h"
#include "ui/list_view.h"
#include "ui/win32/control_peer.h"

namespace ui::win32 {

struct ImageListTraits {
  using Value = HIMAGELIST;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::ImageList_Destroy(value); }
};
using UniqueImageList = platform::win32::UniqueResource<ImageListTraits>;

class ListViewPeer final : public ControlPeer, public ui::ListViewPeer {
 public:
  ListViewPeer(Toolkit& toolkit, ui::ListView& list);
  ~ListViewPeer() override;

  void Sync(ui::Prop changed) override;
  void RowsChanged(int first, int last) override;
  bool OnReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  bool OnNotify(const NMHDR& header, LRESULT& result);
  // A header notification the list window itself receives.
  void OnHeaderNotify(const NMHEADERW& notice);
  // A press on a row's check box toggles it in the model; true when it was one.
  bool ToggledCheckBox(LPARAM point);
  // A press on a row's fold mark in an outline folds or unfolds its branch,
  // and selects nothing.
  bool FoldedBranch(LPARAM point);
  void AnswerDisplayInfo(LVITEMW& item);
  // The user changed the selection: the model follows.
  void TakeSelection();

  void ShowCount();
  void ShowSelection();
  void ShowOptions();
  void ShowColumns();
  void ShowSortArrows();
  // The window's column index of a model column (-1 when not shown), and
  // the model column at a window index (0 for none).
  int IndexOfColumn(int column) const;
  int ColumnAt(int index) const;
  // The user dropped a column at another place: the model learns the order.
  void TakeColumnOrder();
  void ShowColors();
  void ShowImages();
  void CopyNewImages();

  ui::ListView& list_;
  // The model columns the window holds, by window index.
  std::vector<int> shownColumns_;
  UniqueImageList images_;
  const ui::ImageList* imagesFrom_ = nullptr;
  int imagesCopied_ = 0;
  // Set while the peer changes the window, whose notifications then are ours.
  bool updating_ = false;
  // The current left press already reported its row as clicked.
  bool pressClickedRow_ = false;
};

}  // namespace ui::win32
