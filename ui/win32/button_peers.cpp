/*
 * Win32 button peers: each one makes a system BUTTON window and turns its BN_CLICKED notification
 * into the control's Click. A command button's Default flag picks the push-button style at
 * creation and is sent again on a Style change. A check box copies the control's Value into the
 * window's mark. Any other property goes to the base peer.
 */
#include "ui/win32/control_peers.h"

#include <commctrl.h>

namespace ui::win32 {

ButtonPeer::ButtonPeer(Toolkit& toolkit, ui::Control& control, DWORD buttonStyle)
    : ControlPeer(toolkit, control, Clicks::FromNotifications) {
  Create(WindowClass::System, WC_BUTTONW, buttonStyle | WS_TABSTOP, 0);
}

void ButtonPeer::OnCommand(WORD code) {
  if (code == BN_CLICKED) control_.RaiseClick();
}

CommandButtonPeer::CommandButtonPeer(Toolkit& toolkit, ui::CommandButton& button)
    : ButtonPeer(toolkit, button, button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), button_(button) {}

void CommandButtonPeer::Sync(ui::Prop changed) {
  if (changed != ui::Prop::Style) {
    ButtonPeer::Sync(changed);
    return;
  }
  // TRUE makes the button redraw now, so the default outline shows or goes at once.
  SendMessageW(Handle(), BM_SETSTYLE, button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// BS_3STATE rather than BS_AUTO3STATE: the control decides the mark, and
// shows it through Sync.
CheckBoxPeer::CheckBoxPeer(Toolkit& toolkit, ui::CheckBox& checkBox)
    : ButtonPeer(toolkit, checkBox, BS_3STATE), checkBox_(checkBox) {
  // The new window starts unchecked, so the control's current mark is shown straight away.
  Sync(ui::Prop::Value);
}

void CheckBoxPeer::Sync(ui::Prop changed) {
  if (changed != ui::Prop::Value) {
    ButtonPeer::Sync(changed);
    return;
  }
  // 0, 1 and 2 are BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE.
  SendMessageW(Handle(), BM_SETCHECK, static_cast<WPARAM>(checkBox_.Value()), 0);
}

}  // namespace ui::win32
