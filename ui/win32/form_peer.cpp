#include "ui/win32/form_peer.h"

#include "common/utf.h"
#include "ui/app.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

int ShowCommand(ui::WindowState state) {
  switch (state) {
    case ui::WindowState::Minimized:
      return SW_SHOWMINIMIZED;
    case ui::WindowState::Maximized:
      return SW_SHOWMAXIMIZED;
    case ui::WindowState::Normal:
      return SW_SHOWNORMAL;
  }
  return SW_SHOWNORMAL;
}

ui::WindowState StateOf(HWND window) {
  if (IsIconic(window)) return ui::WindowState::Minimized;
  if (IsZoomed(window)) return ui::WindowState::Maximized;
  return ui::WindowState::Normal;
}

}  // namespace

FormPeer::FormPeer(Toolkit& toolkit, ui::Form& form) : WindowPeer(toolkit, form), form_(form) {
  Creation creation;
  creation.className = kFormClass;
  creation.text = common::Widen(form.Caption());
  creation.style = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | (form.Enabled() ? 0 : WS_DISABLED);
  creation.exStyle = WS_EX_CONTROLPARENT | (form.TopMost() ? WS_EX_TOPMOST : 0);
  creation.bounds = toolkit.PixelBounds(form.Left(), form.Top(), form.Width(), form.Height());
  if (!CreateOwnClass(creation)) return;
  AttachName();
  RebuildMenu();
  if (form.Visible()) ApplyVisibility();
  reporting_ = true;
}

FormPeer* FormPeer::Of(const ui::Form& form) { return dynamic_cast<FormPeer*>(form.GetPeer()); }

void FormPeer::Sync(ui::Prop changed) {
  switch (changed) {
    case ui::Prop::Caption:
      SetWindowTextW(Handle(), common::Widen(form_.Caption()).c_str());
      break;
    case ui::Prop::Bounds:
      // A minimized or maximized window keeps its place until it is restored.
      if (StateOf(Handle()) == ui::WindowState::Normal) {
        const RECT bounds = toolkit_.PixelBounds(form_.Left(), form_.Top(), form_.Width(), form_.Height());
        SetWindowPos(Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                     bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case ui::Prop::Visible:
      ApplyVisibility();
      break;
    case ui::Prop::Enabled:
      EnableWindow(Handle(), form_.Enabled());
      break;
    case ui::Prop::Colors:
      InvalidateRect(Handle(), nullptr, TRUE);
      break;
    case ui::Prop::Style:
      ApplyStyle();
      break;
    default:
      break;
  }
}

void FormPeer::ApplyVisibility() {
  ShowWindow(Handle(), form_.Visible() ? ShowCommand(form_.WindowState()) : SW_HIDE);
}

void FormPeer::ApplyStyle() {
  SetWindowPos(Handle(), form_.TopMost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // A hidden form takes its state when it is shown.
  if (IsWindowVisible(Handle()) && StateOf(Handle()) != form_.WindowState()) {
    ShowWindow(Handle(), ShowCommand(form_.WindowState()));
  }
}

void FormPeer::ReportPlacement() {
  const ui::WindowState state = StateOf(Handle());
  if (state != ui::WindowState::Minimized) {
    RECT bounds{};
    GetWindowRect(Handle(), &bounds);
    form_.ReportMoved(TwipsX(bounds.left), TwipsY(bounds.top), TwipsX(bounds.right - bounds.left),
                      TwipsY(bounds.bottom - bounds.top));
  }
  // The state of a hidden window is the form's to say.
  if (IsWindowVisible(Handle())) form_.ReportWindowState(state);
}

void FormPeer::RebuildMenu() {
  commands_.Clear();
  UniqueMenu bar(CreateMenu());
  commands_.Fill(bar.get(), form_.MenuBar());
  const HMENU old = GetMenu(Handle());
  if (GetMenuItemCount(bar.get()) > 0) {
    SetMenu(Handle(), bar.release());
  } else {
    SetMenu(Handle(), nullptr);
  }
  if (old) DestroyMenu(old);
  DrawMenuBar(Handle());
}

void FormPeer::MenuItemChanged(const ui::MenuItem& item, ui::Prop changed) {
  const UINT id = commands_.IdOf(item);
  // Showing or hiding an entry changes the menu's layout, and an entry that
  // opens a submenu is not reliably found by its id: both rebuild the menu.
  if (changed == ui::Prop::Visible || (id != 0 && !item.Items().empty())) {
    RebuildMenu();
    return;
  }
  if (id == 0) return;  // not shown: hidden, or under a hidden entry
  std::wstring text;
  MENUITEMINFOW info = MenuCommands::Describe(item, text);
  SetMenuItemInfoW(GetMenu(Handle()), id, FALSE, &info);
  if (!item.ParentItem()) DrawMenuBar(Handle());
}

bool FormPeer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(Handle(), &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, toolkit_.Brush(form_.BackColor()));
      result = 1;
      return true;
    }
    case WM_WINDOWPOSCHANGED:
      if (reporting_) ReportPlacement();
      return false;  // the default procedure still sends WM_SIZE and WM_MOVE
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) form_.RaiseActivate();
      return false;
    case WM_CLOSE:
      // The form decides; a form that stays may hide itself.
      form_.Unload(ui::UnloadMode::CloseBox);
      result = 0;
      return true;
    case WM_QUERYENDSESSION:
      result = TRUE;
      return true;
    case WM_ENDSESSION:
      // The session ends: this is the program's way out.
      if (wparam) {
        form_.Unload(ui::UnloadMode::SessionEnd);
        ui::EndProgram();
      }
      result = 0;
      return true;
    case WM_COMMAND:
      if (lparam != 0 || HIWORD(wparam) != 0) return false;
      if (ui::MenuItem* item = commands_.Find(LOWORD(wparam))) item->RaiseClick();
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace ui::win32
