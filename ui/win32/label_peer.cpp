/*
 * Shows a Label as a system static control. StyleBits turns the label's border and alignment into
 * window styles. Sync reapplies those styles and, for a transparent label, has the parent repaint
 * the area beneath it when the caption or font changes. This repaint is needed because a
 * transparent label paints with a null brush and erases nothing itself.
 */
#include "ui/win32/control_peers.h"

#include <commctrl.h>

namespace ui::win32 {

LabelPeer::LabelPeer(Toolkit& toolkit, ui::Label& label)
    : ControlPeer(toolkit, label, Clicks::FromMouse), label_(label) {
  // SS_NOTIFY lets the mouse reach the label, for its events and its tooltip.
  Create(WindowClass::System, WC_STATICW, SS_NOTIFY | StyleBits(), 0);
}

LONG_PTR LabelPeer::StyleBits() const {
  LONG_PTR bits = label_.HasBorder() ? WS_BORDER : 0;
  switch (label_.TextAlignment()) {
    case ui::Alignment::Left:
      return bits | SS_LEFT;
    case ui::Alignment::Right:
      return bits | SS_RIGHT;
    case ui::Alignment::Center:
      return bits | SS_CENTER;
  }
  return bits;
}

void LabelPeer::Sync(ui::Prop changed) {
  if (changed == ui::Prop::Style) {
    // The alignment styles lie inside SS_TYPEMASK, so clearing the mask and the border first lets
    // StyleBits set them afresh.
    ChangeStyle(SS_TYPEMASK | WS_BORDER, StyleBits());
    RedrawUnderneath();
    return;
  }
  ControlPeer::Sync(changed);
  // A transparent label draws no background, so its old text would stay on screen unless the
  // parent repaints beneath it.
  if (label_.Transparent() && (changed == ui::Prop::Caption || changed == ui::Prop::Font)) RedrawUnderneath();
}

LRESULT LabelPeer::PaintColors(HDC dc) {
  if (!label_.Transparent()) return ControlPeer::PaintColors(dc);
  SetTextColor(dc, ToColorRef(label_.ForeColor()));
  SetBkMode(dc, TRANSPARENT);
  // Returning the null brush for the static control's colour message keeps its background from
  // being filled.
  return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

void LabelPeer::RedrawUnderneath() {
  // A window that is not shown is drawn whole when it shows.
  if (!IsWindowVisible(Handle())) return;
  const HWND parent = GetParent(Handle());
  RECT area{};
  GetWindowRect(Handle(), &area);
  // Screen coordinates to the parent's client coordinates; the RECT is treated as its two corner
  // points.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
  // RDW_ALLCHILDREN also repaints the label itself over the fresh background.
  RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace ui::win32
