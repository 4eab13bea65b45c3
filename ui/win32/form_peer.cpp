#include "ui/win32/form_peer.h"

#include "common/utf.h"
#include "ui/app.h"
#include "ui/controls.h"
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

// What a form's window style decides of the window's style bits.
constexpr LONG_PTR kFrameBits =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr LONG_PTR kFrameExBits = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_APPWINDOW;

bool IsToolWindow(ui::BorderStyle border) {
  return border == ui::BorderStyle::FixedToolWindow || border == ui::BorderStyle::SizableToolWindow;
}

DWORD FrameBits(const ui::WindowStyle& style) {
  if (style.border == ui::BorderStyle::None) return WS_POPUP;
  DWORD bits = WS_CAPTION;
  if (style.border == ui::BorderStyle::Sizable || style.border == ui::BorderStyle::SizableToolWindow) {
    bits |= WS_THICKFRAME;
  }
  if (style.controlBox) bits |= WS_SYSMENU;
  if (style.minButton) bits |= WS_MINIMIZEBOX;
  if (style.maxButton) bits |= WS_MAXIMIZEBOX;
  return bits;
}

DWORD FrameExBits(const ui::WindowStyle& style) {
  DWORD bits = 0;
  if (style.border == ui::BorderStyle::FixedDialog) bits |= WS_EX_DLGMODALFRAME;
  if (IsToolWindow(style.border)) {
    // A tool window has no task-bar button unless it asks for one.
    bits |= WS_EX_TOOLWINDOW | (style.showInTaskbar ? WS_EX_APPWINDOW : 0);
  }
  return bits;
}

// A window that is not in the task bar is owned by the toolkit's hidden
// window: an owned window has no task-bar button under any shell, while the
// tool-window style alone keeps some task bars (Wine's) from showing one.
HWND OwnerFor(const ui::WindowStyle& style, Toolkit& toolkit) {
  return style.showInTaskbar ? nullptr : toolkit.TaskbarlessOwner();
}

int ShowCommand(const ui::Form& form) {
  const int command = ShowCommand(form.WindowState());
  if (form.Style().activateOnShow) return command;
  switch (command) {
    case SW_SHOWNORMAL:
      return SW_SHOWNOACTIVATE;
    case SW_SHOWMINIMIZED:
      return SW_SHOWMINNOACTIVE;
    default:
      return command;  // a maximized window is always activated
  }
}

// The id Enter presses on a form's window, 0 for none.
UINT_PTR DefaultCommandId(HWND form, const ui::CommandButton* defaultButton) {
  // A push button with the focus is what Enter presses, as in a dialog.
  const HWND focus = GetFocus();
  if (focus && IsChild(form, focus) && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON)) {
    return static_cast<UINT_PTR>(GetDlgCtrlID(focus));
  }
  if (!defaultButton || !defaultButton->Enabled()) return 0;
  const HWND button = WindowPeer::WindowOf(*defaultButton);
  return button ? static_cast<UINT_PTR>(GetDlgCtrlID(button)) : 0;
}

// The child window (at any depth) with the id, or null.
HWND FindChildById(HWND parent, UINT_PTR id) {
  struct Search {
    UINT_PTR id;
    HWND found = nullptr;
  } search{id};
  EnumChildWindows(
      parent,
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (static_cast<UINT_PTR>(GetDlgCtrlID(window)) != s.id) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A form stands on the desktop, at the desktop's scale, so that its saved
// place and the monitors' twips agree; its size is at its window's own scale.
RECT FormBounds(const ui::Form& form, ui::DpiScale desktop, ui::DpiScale window) {
  const int x = desktop.Pixels(form.Left());
  const int y = desktop.Pixels(form.Top());
  return RECT{x, y, x + window.Pixels(form.Width()), y + window.Pixels(form.Height())};
}

void SetBounds(HWND window, const RECT& bounds) {
  SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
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
  creation.style = FrameBits(form.Style()) | WS_CLIPSIBLINGS | (form.Enabled() ? 0 : WS_DISABLED);
  creation.exStyle = FrameExBits(form.Style()) | WS_EX_CONTROLPARENT | (form.TopMost() ? WS_EX_TOPMOST : 0);
  creation.bounds = FormBounds(form, toolkit.ScreenScale(), toolkit.ScreenScale());
  creation.parent = OwnerFor(form.Style(), toolkit);
  if (!CreateOwnClass(creation)) return;
  // Made on a monitor of another scale: its size is that monitor's pixels.
  if (Scale() != toolkit.ScreenScale()) SetBounds(Handle(), FormBounds(form, toolkit.ScreenScale(), Scale()));
  AttachName();
  ApplyMoveable();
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
        SetBounds(Handle(), FormBounds(form_, toolkit_.ScreenScale(), Scale()));
      }
      break;
    case ui::Prop::Visible:
      ApplyVisibility();
      break;
    case ui::Prop::Enabled:
      EnableWindow(Handle(), form_.Enabled());
      break;
    case ui::Prop::Front:
      if (!IsWindowVisible(Handle())) break;
      SetWindowPos(Handle(), form_.TopMost() ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      if (GetForegroundWindow() != Handle()) SetForegroundWindow(Handle());
      break;
    case ui::Prop::Colors:
      InvalidateRect(Handle(), nullptr, TRUE);
      break;
    case ui::Prop::Style:
      ApplyStyle();
      break;
    case ui::Prop::Pointer:
      // Asked for at the next WM_SETCURSOR, which a captured mouse sends none of.
      toolkit_.ShowPointerDuringCapture(Handle(), form_);
      break;
    default:
      break;
  }
}

void FormPeer::ApplyVisibility() {
  ShowWindow(Handle(), form_.Visible() ? ShowCommand(form_) : SW_HIDE);
}

void FormPeer::ApplyStyle() {
  ApplyFrame();
  SetWindowPos(Handle(), form_.TopMost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // A hidden form takes its state when it is shown.
  if (IsWindowVisible(Handle()) && StateOf(Handle()) != form_.WindowState()) {
    ShowWindow(Handle(), ShowCommand(form_));
  }
}

void FormPeer::ApplyFrame() {
  const ui::WindowStyle& style = form_.Style();
  const LONG_PTR bits = GetWindowLongPtrW(Handle(), GWL_STYLE);
  const LONG_PTR exBits = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  const LONG_PTR newBits = (bits & ~kFrameBits) | FrameBits(style);
  const LONG_PTR newExBits = (exBits & ~kFrameExBits) | FrameExBits(style);
  const auto owner = reinterpret_cast<LONG_PTR>(OwnerFor(style, toolkit_));
  if (newBits != bits || newExBits != exBits || owner != GetWindowLongPtrW(Handle(), GWLP_HWNDPARENT)) {
    SetWindowLongPtrW(Handle(), GWL_STYLE, newBits);
    SetWindowLongPtrW(Handle(), GWL_EXSTYLE, newExBits);
    SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, owner);
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ApplyMoveable();
}

void FormPeer::ApplyMoveable() {
  // The system menu offers no Move for a window that stays put; asking
  // with TRUE gives the standard menu back.
  if (form_.Style().moveable == !moveRemoved_) return;
  moveRemoved_ = !form_.Style().moveable;
  if (!moveRemoved_) {
    GetSystemMenu(Handle(), TRUE);
  } else if (const HMENU menu = GetSystemMenu(Handle(), FALSE)) {
    DeleteMenu(menu, SC_MOVE, MF_BYCOMMAND);
  }
}

void FormPeer::ReportPlacement() {
  const ui::WindowState state = StateOf(Handle());
  if (state != ui::WindowState::Minimized) {
    RECT bounds{};
    GetWindowRect(Handle(), &bounds);
    const ui::DpiScale desktop = toolkit_.ScreenScale();
    form_.ReportMoved(desktop.Twips(bounds.left), desktop.Twips(bounds.top), Twips(bounds.right - bounds.left),
                      Twips(bounds.bottom - bounds.top));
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
    case WM_DPICHANGED:
      // Dragged to a monitor of another scale: the controls take their new
      // pixels and fonts, the form lays out again, and the window takes
      // the rectangle Windows suggests, which keeps it under the mouse.
      form_.ReportDpiChanged();
      SetBounds(Handle(), *reinterpret_cast<const RECT*>(lparam));
      result = 0;
      return true;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) form_.RaiseActivate();
      return false;
    case WM_SYSCOMMAND:
      // A drag on the title bar arrives here as a move too.
      if ((wparam & 0xFFF0) != SC_MOVE || form_.Style().moveable) return false;
      result = 0;
      return true;
    case WM_SETCURSOR:
      if (!toolkit_.SetCursorFor(Handle(), form_, wparam, lparam)) return false;
      result = TRUE;
      return true;
    case DM_GETDEFID:
      // The dialog navigation asks which button Enter presses.
      if (const UINT_PTR id = DefaultCommandId(Handle(), form_.DefaultButton())) {
        result = MAKELRESULT(id, DC_HASDEFID);
        return true;
      }
      return false;
    case WM_CLOSE:
      // The form decides; a form that stays may hide itself.
      form_.Unload(ui::UnloadMode::CloseBox);
      result = 0;
      return true;
    case WM_QUERYENDSESSION:
      form_.RaiseSessionEnding(true);
      result = TRUE;
      return true;
    case WM_ENDSESSION:
      // The session ends: this is the program's way out.
      if (wparam) {
        form_.Unload(ui::UnloadMode::SessionEnd);
        ui::EndProgram();
      } else {
        form_.RaiseSessionEnding(false);
      }
      result = 0;
      return true;
    case WM_DISPLAYCHANGE:
      form_.RaiseDisplayChanged();
      return false;
    case WM_COMMAND:
      if (lparam != 0 || HIWORD(wparam) != 0) return false;
      if (LOWORD(wparam) == IDCANCEL) {
        // Escape, sent by the dialog manager: the form's cancel button.
        if (ui::CommandButton* cancel = form_.CancelButton(); cancel && cancel->Enabled()) cancel->RaiseClick();
      } else if (ui::MenuItem* item = commands_.Find(LOWORD(wparam))) {
        item->RaiseClick();
      } else if (const HWND button = FindChildById(Handle(), LOWORD(wparam))) {
        // Enter on a default button inside a frame: the command may come
        // without the button's window.
        SendMessageW(button, BM_CLICK, 0, 0);
      }
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace ui::win32
