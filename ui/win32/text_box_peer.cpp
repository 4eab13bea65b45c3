#include "ui/win32/control_peers.h"

#include <commctrl.h>

#include "common/utf.h"

namespace ui::win32 {

TextBoxPeer::TextBoxPeer(Toolkit& toolkit, ui::TextBox& box)
    : ControlPeer(toolkit, box, Clicks::FromNotifications), box_(box) {
  Create(WindowClass::System, WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
  ApplyStyle();
  ShowText();
}

void TextBoxPeer::Sync(ui::Prop changed) {
  switch (changed) {
    case ui::Prop::Value:
      ShowText();
      break;
    case ui::Prop::Style:
      ApplyStyle();
      break;
    case ui::Prop::Caption:  // a text box shows its text, not a caption
      break;
    default:
      ControlPeer::Sync(changed);
      break;
  }
}

void TextBoxPeer::ShowText() {
  const std::wstring text = common::Widen(box_.Text());
  if (WindowText() == text) return;
  updating_ = true;
  SetWindowTextW(Handle(), text.c_str());
  updating_ = false;
}

void TextBoxPeer::ApplyStyle() {
  SendMessageW(Handle(), EM_SETREADONLY, box_.Locked() ? TRUE : FALSE, 0);
  // 0 restores the edit window's own limit.
  SendMessageW(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(box_.MaxLength()), 0);
}

bool TextBoxPeer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (message != WM_CHAR) return ControlPeer::OnMessage(message, wparam, lparam, result);
  // The key press handler sees the key first and may change or reject it.
  const int key = box_.FilterKeyPress(static_cast<int>(wparam));
  result = key == 0 ? 0 : CallDefault(message, static_cast<WPARAM>(key), lparam);
  return true;
}

void TextBoxPeer::OnCommand(WORD code) {
  if (code == EN_CHANGE && !updating_) box_.SetText(common::Narrow(WindowText()));
}

}  // namespace ui::win32
