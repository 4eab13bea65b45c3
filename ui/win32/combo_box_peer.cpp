#include "ui/win32/control_peers.h"

#include <commctrl.h>

#include "common/utf.h"
#include "ui/win32/redraw_pause.h"

namespace ui::win32 {
namespace {

DWORD ComboStyle(ui::ComboBox::Style style) {
  switch (style) {
    case ui::ComboBox::Style::DropDownCombo:
      return CBS_DROPDOWN;
    case ui::ComboBox::Style::Simple:
      return CBS_SIMPLE;
    case ui::ComboBox::Style::DropDownList:
      return CBS_DROPDOWNLIST;
  }
  return CBS_DROPDOWNLIST;
}

// How far a dropped-down list reaches below the field: about a dozen entries.
constexpr int kDroppedListTwips = 3000;

}  // namespace

ComboBoxPeer::ComboBoxPeer(Toolkit& toolkit, ui::ComboBox& combo)
    : ControlPeer(toolkit, combo, Clicks::FromNotifications), combo_(combo) {
  Create(WindowClass::System, WC_COMBOBOXW, ComboStyle(combo.ComboStyle()) | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
         0);
  FillItems();
}

int ComboBoxPeer::WindowHeight(ui::DpiScale scale) const {
  const int field = ControlPeer::WindowHeight(scale);
  return combo_.ComboStyle() == ui::ComboBox::Style::Simple ? field : field + scale.Pixels(kDroppedListTwips);
}

void ComboBoxPeer::Sync(ui::Prop changed) {
  switch (changed) {
    case ui::Prop::Items:
      FillItems();
      break;
    case ui::Prop::Value:
      ShowChoice();
      break;
    case ui::Prop::Caption:  // a combo box shows its text, not a caption
    case ui::Prop::Style:    // the style is fixed once the window is made
      break;
    default:
      ControlPeer::Sync(changed);
      break;
  }
}

void ComboBoxPeer::FillItems() {
  updating_ = true;
  {
    const RedrawPause pause(Handle());
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : combo_.Items()) {
      SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(common::Widen(item).c_str()));
    }
  }
  updating_ = false;
  ShowChoice();
}

void ComboBoxPeer::ShowChoice() {
  updating_ = true;
  const int index = combo_.ListIndex();
  const bool listOnly = combo_.ComboStyle() == ui::ComboBox::Style::DropDownList;
  if (SendMessageW(Handle(), CB_GETCURSEL, 0, 0) != index) {
    // Choosing an entry also replaces an editable field's text; that only
    // happens when the entry is what the control's text says.
    if (listOnly || index < 0 || combo_.List(index) == combo_.Text()) {
      SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
  }
  const std::wstring text = common::Widen(combo_.Text());
  if (!listOnly && WindowText() != text) SetWindowTextW(Handle(), text.c_str());
  updating_ = false;
}

bool ComboBoxPeer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  // The focus may rest on the edit field inside; the notifications below
  // report it either way.
  if (message == WM_SETFOCUS || message == WM_KILLFOCUS) return false;
  return ControlPeer::OnMessage(message, wparam, lparam, result);
}

void ComboBoxPeer::OnCommand(WORD code) {
  if (code == CBN_SETFOCUS || code == CBN_KILLFOCUS) {
    ReportFocus(code == CBN_SETFOCUS);
    return;
  }
  if (updating_) return;
  switch (code) {
    case CBN_SELCHANGE:
      combo_.SetListIndex(static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)));
      break;
    case CBN_EDITCHANGE:
      combo_.SetText(common::Narrow(WindowText()));
      break;
    default:
      break;
  }
}

}  // namespace ui::win32
