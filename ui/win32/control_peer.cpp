/*
 * The base Win32 control peer makes a child window from the control's properties, mirrors later
 * changes onto it, and turns mouse, focus and reflected parent messages into the control's events.
 * Derived peers call Create from their constructors, and Create takes the parent window from the
 * control's container and its pixels from that parent's DPI. A click comes one of three ways: from
 * the control's notifications, from a left press and release inside the window (FromMouse), or by
 * the control itself while the mouse stays captured (ByControl). pressed_ tracks a FromMouse press
 * until the release or a lost capture.
 */
#include "ui/win32/control_peer.h"

#include <windowsx.h>

#include "common/utf.h"
#include "ui/form.h"

namespace ui::win32 {
namespace {

// The Shift, Ctrl and Alt keys as the mouse events name them (1, 2, 4).
int ShiftOf(WPARAM wparam) {
  // Alt is not among the mouse message's flags, so it is read from the keyboard state; Shift with
  // Alt gives 1|4 = 5.
  return ((wparam & MK_SHIFT) ? 1 : 0) | ((wparam & MK_CONTROL) ? 2 : 0) | (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

// The buttons held during a move, combined as the MouseButton values are.
ui::MouseButton ButtonsHeld(WPARAM wparam) {
  // Left, right and middle become bits 1, 2 and 4, so left and right held together give 3.
  return static_cast<ui::MouseButton>(((wparam & MK_LBUTTON) ? 1 : 0) | ((wparam & MK_RBUTTON) ? 2 : 0) |
                                      ((wparam & MK_MBUTTON) ? 4 : 0));
}

ui::MouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return ui::MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return ui::MouseButton::Right;
    default:
      return ui::MouseButton::Middle;
  }
}

}  // namespace

// Unlike ShiftOf, this reads all three keys from the keyboard state, because key messages carry no
// modifier flags.
int KeyShift() {
  return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
         (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

ControlPeer::~ControlPeer() {
  if (Handle()) toolkit_.Tips().Remove(Handle());
}

void ControlPeer::Create(WindowClass kind, const wchar_t* className, DWORD style, DWORD exStyle) {
  Creation creation;
  creation.className = className;
  creation.text = common::Widen(control_.AccessibleText());
  creation.style = WS_CHILD | WS_CLIPSIBLINGS | style | (control_.Visible() ? WS_VISIBLE : 0) |
                   (control_.Enabled() ? 0 : WS_DISABLED);
  creation.exStyle = exStyle;
  // Containers are made before what they hold, so the parent window exists.
  if (const auto* container = dynamic_cast<const ui::Widget*>(&control_.Parent())) {
    creation.parent = WindowOf(*container);
  }
  const ui::DpiScale scale = toolkit_.WindowScale(creation.parent);
  creation.bounds =
      Toolkit::PixelBounds(scale, control_.Left(), control_.Top(), control_.Width(), control_.Height());
  // The height comes from WindowHeight, not the control, so a peer can make its window taller, as
  // a dropped-down combo list does.
  creation.bounds.bottom = creation.bounds.top + WindowHeight(scale);
  creation.childId = toolkit_.NextChildId();
  if (!(kind == WindowClass::Own ? CreateOwnClass(creation) : CreateSubclassed(creation))) return;
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(toolkit_.Font(control_.Font(), scale)), FALSE);
  AttachName();
  toolkit_.Tips().Set(Handle(), control_.ToolTipText());
}

void ControlPeer::Sync(ui::Prop changed) {
  switch (changed) {
    case ui::Prop::Caption:
      SetWindowTextW(Handle(), common::Widen(control_.AccessibleText()).c_str());
      break;
    case ui::Prop::Bounds:
      Place();
      break;
    case ui::Prop::Visible:
      // SW_SHOWNA shows the window without activating it, so showing a control leaves the active
      // window as it was.
      ShowWindow(Handle(), control_.Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case ui::Prop::Enabled:
      EnableWindow(Handle(), control_.Enabled());
      break;
    case ui::Prop::Font:
      ApplyFont();
      break;
    case ui::Prop::Scale:
      Place();
      ApplyFont();
      break;
    case ui::Prop::Colors:
      InvalidateRect(Handle(), nullptr, TRUE);
      break;
    case ui::Prop::ToolTip:
      toolkit_.Tips().Set(Handle(), control_.ToolTipText());
      break;
    case ui::Prop::Pointer:
      // Asked for at the next WM_SETCURSOR, which a captured mouse sends none of.
      toolkit_.ShowPointerDuringCapture(Handle(), control_);
      break;
    default:
      break;
  }
}

void ControlPeer::Place() {
  const ui::DpiScale scale = Scale();
  const RECT bounds =
      Toolkit::PixelBounds(scale, control_.Left(), control_.Top(), control_.Width(), control_.Height());
  // As in Create, the width comes from the control and the height from WindowHeight.
  SetWindowPos(Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, WindowHeight(scale),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlPeer::ApplyFont() {
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(toolkit_.Font(control_.Font(), Scale())), TRUE);
}

std::wstring ControlPeer::WindowText() const {
  // The reported length can be more than the text, so the buffer is cut back to what
  // GetWindowTextW copied; the +1 leaves room for the terminator.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

void ControlPeer::ChangeStyle(LONG_PTR mask, LONG_PTR bits, int index) {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), index);
  SetWindowLongPtrW(Handle(), index, (style & ~mask) | bits);
  // A changed frame style, such as a border, only takes effect once SWP_FRAMECHANGED makes the
  // window measure its frame again.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT ControlPeer::PaintColors(HDC dc) {
  SetTextColor(dc, ToColorRef(control_.ForeColor()));
  SetBkColor(dc, ToColorRef(control_.BackColor()));
  return reinterpret_cast<LRESULT>(toolkit_.Brush(control_.BackColor()));
}

bool ControlPeer::OnReflected(UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(HIWORD(wparam));
      result = 0;
      return true;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      result = PaintColors(reinterpret_cast<HDC>(wparam));
      return true;
    default:
      return false;
  }
}

bool ControlPeer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
      OnMouse(message, wparam, lparam);
      break;
    case WM_CAPTURECHANGED:
      pressed_ = false;
      break;
    case WM_SETCURSOR:
      // When SetCursorFor returns false, the window's default handling goes on.
      if (!toolkit_.SetCursorFor(Handle(), control_, wparam, lparam)) return false;
      result = TRUE;
      return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The window takes or gives up the focus first (an edit box shows its
      // caret), then the program hears of it.
      result = CallDefault(message, wparam, lparam);
      ReportFocus(message == WM_SETFOCUS);
      return true;
    default:
      break;
  }
  return false;  // the window's own handling goes on
}

void ControlPeer::ReportFocus(bool got) {
  // An unloaded form's windows are going away; their focus is no event.
  if (!control_.OwnerForm().IsLoaded()) return;
  if (got) {
    control_.RaiseGotFocus();
  } else {
    control_.RaiseLostFocus();
  }
}

void ControlPeer::OnMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  const ui::DpiScale scale = Scale();
  // Mouse positions arrive in client pixels and go to the program in twips, at the window's own
  // DPI.
  const int x = scale.Twips(point.x);
  const int y = scale.Twips(point.y);
  const int shift = ShiftOf(wparam);
  switch (message) {
    case WM_MOUSEMOVE:
      control_.RaiseMouseMove(ButtonsHeld(wparam), shift, x, y);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (control_.CanGetFocus()) SetFocus(Handle());
      // Only a left press in FromMouse mode starts a click; capture keeps its release coming here
      // even after the mouse leaves the window.
      if (message == WM_LBUTTONDOWN && clicks_ == Clicks::FromMouse) {
        pressed_ = true;
        SetCapture(Handle());
      }
      // ByControl captures on any button, so every release, the last one included, reaches this
      // peer.
      if (clicks_ == Clicks::ByControl) SetCapture(Handle());
      control_.RaiseMouseDown(ButtonOf(message), shift, x, y);
      break;
    case WM_LBUTTONDBLCLK:
      // The second press of a double click: no second click, the release still reports.
      if (clicks_ == Clicks::ByControl) SetCapture(Handle());
      if (clicks_ != Clicks::FromNotifications) control_.RaiseDblClick();
      break;
    default: {  // a release
      // Capture ends for a click, or in ByControl mode once no button is still held: releasing
      // left while right is down keeps it.
      const bool click = message == WM_LBUTTONUP && pressed_;
      const bool lastButtonUp = (wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0;
      if (click || (clicks_ == Clicks::ByControl && lastButtonUp)) {
        pressed_ = false;
        if (GetCapture() == Handle()) ReleaseCapture();
      }
      control_.RaiseMouseUp(ButtonOf(message), shift, x, y);
      RECT client{};
      GetClientRect(Handle(), &client);
      // A click counts only when the release is over the client area: a press on the control
      // released outside gives MouseUp and no Click.
      if (click && PtInRect(&client, point)) control_.RaiseClick();
      break;
    }
  }
}

void ControlPeer::OnDestroyed() {
  // The tooltip goes while the handle is still valid, before the base peer's own destruction
  // handling.
  toolkit_.Tips().Remove(Handle());
  WindowPeer::OnDestroyed();
}

}  // namespace ui::win32
