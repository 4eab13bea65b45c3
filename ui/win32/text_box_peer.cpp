#include "ui/win32/control_peers.h"

#include <commctrl.h>

#include <utility>

#include "common/utf.h"
#include "ui/form.h"

namespace ui::win32 {
namespace {

// The character Ctrl+V types; the box pastes instead.
constexpr WPARAM kCtrlV = 0x16;

// The clipboard's text, "" when it holds none or is busy.
std::wstring ClipboardText(HWND owner) {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return {};
  std::wstring text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text.assign(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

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
    case ui::Prop::Selection:
      SendMessageW(Handle(), EM_SETSEL, 0, -1);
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
  // The edit window masks its text (and refuses to copy it) while it has a
  // password character.
  const auto mask = static_cast<WPARAM>(static_cast<unsigned char>(box_.PasswordChar()));
  if (static_cast<WPARAM>(SendMessageW(Handle(), EM_GETPASSWORDCHAR, 0, 0)) != mask) {
    SendMessageW(Handle(), EM_SETPASSWORDCHAR, mask, 0);
    InvalidateRect(Handle(), nullptr, TRUE);
  }
}

bool TextBoxPeer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_GETDLGCODE:
      result = CallDefault(message, wparam, lparam);
      // Enter is the box's own key (a key press 13) unless the form has a
      // default button for it; the dialog navigation would turn it into a
      // command that nobody hears.
      if (IsEnterKeyDown(lparam) && !box_.OwnerForm().DefaultButton()) result |= DLGC_WANTMESSAGE;
      // Escape likewise, for a box that listens to its keys (a filter box
      // empties itself), unless the form has a cancel button for it.
      if (IsKeyDown(lparam, VK_ESCAPE) && box_.OnKeyDown && !box_.OwnerForm().CancelButton())
        result |= DLGC_WANTMESSAGE;
      return true;
    case WM_CHAR:
      if (wparam == kCtrlV) {
        Paste();
      } else {
        // The key press handler sees the key first and may change or reject it.
        Type(box_.FilterKeyPress(static_cast<int>(wparam)), lparam);
      }
      result = 0;
      return true;
    case WM_KEYDOWN:
      box_.RaiseKeyDown(static_cast<int>(wparam), KeyShift());
      if (wparam != VK_INSERT || GetKeyState(VK_SHIFT) >= 0) break;
      Paste();  // Shift+Insert
      result = 0;
      return true;
    case WM_PASTE:  // the context menu's Paste, or the program
      Paste();
      result = 0;
      return true;
    case WM_SETFOCUS:
      // A click that brings the focus places the caret when the button goes
      // up; the whole text is selected again then.
      selectOnRelease_ = box_.SelectAllOnFocus() && GetKeyState(VK_LBUTTON) < 0;
      break;
    case WM_LBUTTONUP:
      if (!std::exchange(selectOnRelease_, false)) break;
      ControlPeer::OnMessage(message, wparam, lparam, result);
      result = CallDefault(message, wparam, lparam);
      if (!HasSelection()) box_.SelectAll();
      return true;
    default:
      break;
  }
  return ControlPeer::OnMessage(message, wparam, lparam, result);
}

bool TextBoxPeer::IsEnterKeyDown(LPARAM lparam) { return IsKeyDown(lparam, VK_RETURN); }

bool TextBoxPeer::IsKeyDown(LPARAM lparam, WPARAM key) {
  const auto* pending = reinterpret_cast<const MSG*>(lparam);
  return pending && pending->message == WM_KEYDOWN && pending->wParam == key;
}

void TextBoxPeer::Type(int key, LPARAM lparam) {
  // Enter types nothing into a one-line box (and would only beep).
  if (key != 0 && key != '\r') CallDefault(WM_CHAR, static_cast<WPARAM>(key), lparam);
}

void TextBoxPeer::Paste() {
  if (box_.Locked()) return;
  const std::wstring text = ClipboardText(Handle());
  for (int key : ui::PastedKeys(std::wstring_view(text))) Type(box_.FilterKeyPress(key), 1);
}

bool TextBoxPeer::HasSelection() const {
  DWORD start = 0, end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return start != end;
}

void TextBoxPeer::OnCommand(WORD code) {
  if (code == EN_CHANGE && !updating_) box_.SetText(common::Narrow(WindowText()));
}

}  // namespace ui::win32
