#include <string>
#include <utility>
#include <vector>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "ui/win32/control_peers.h"
#include "ui/win32/dib_section.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

using platform::win32::UniqueRegion;

const ui::PictureBox* AsPictureBox(const ui::CanvasControl& control) {
  return dynamic_cast<const ui::PictureBox*>(&control);
}

// Asks for WM_MOUSELEAVE once the cursor leaves the window, instead of
// watching the cursor with a timer. Asking again while a request is pending
// is harmless, so every move asks and no leave goes unreported.
void TrackMouseLeave(HWND window) {
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = window;
  TrackMouseEvent(&track);
}

}  // namespace

CanvasPeer::CanvasPeer(Toolkit& toolkit, ui::CanvasControl& control)
    : ControlPeer(toolkit, control, control.RaisesOwnClicks() ? Clicks::ByControl : Clicks::FromMouse),
      canvas_(control) {
  // A picture box holds controls of its own.
  Create(WindowClass::Own, kCanvasClass, control.CanGetFocus() ? WS_TABSTOP : 0,
         BorderStyle() | (AsPictureBox(control) ? WS_EX_CONTROLPARENT : 0));
  shownText_ = WindowText();
  ApplyShape();
}

DWORD CanvasPeer::BorderStyle() const {
  const ui::PictureBox* picture = AsPictureBox(canvas_);
  return picture && picture->HasBorder() ? WS_EX_CLIENTEDGE : 0;
}

void CanvasPeer::Sync(ui::Prop changed) {
  switch (changed) {
    case ui::Prop::Canvas:
      ShowImageNow();
      ShowAccessibleText();
      break;
    case ui::Prop::Style:
      ChangeStyle(WS_EX_CLIENTEDGE, BorderStyle(), GWL_EXSTYLE);
      ApplyShape();
      break;
    case ui::Prop::Caption:
      ShowAccessibleText();
      break;
    case ui::Prop::Bounds:
    case ui::Prop::Scale:
      ControlPeer::Sync(changed);
      ApplyShape();
      InvalidateRect(Handle(), nullptr, FALSE);
      break;
    default:
      ControlPeer::Sync(changed);
      break;
  }
}

void CanvasPeer::ApplyShape() {
  const std::vector<ui::PixelPoint> cut = canvas_.CutPixels();
  if (cut.empty()) {
    if (shaped_) SetWindowRgn(Handle(), nullptr, TRUE);
    shaped_ = false;
    return;
  }
  RECT bounds{};
  GetWindowRect(Handle(), &bounds);
  UniqueRegion shape(CreateRectRgn(0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top));
  if (!shape) return;
  for (const ui::PixelPoint& pixel : cut) {
    const UniqueRegion hole(CreateRectRgn(pixel.x, pixel.y, pixel.x + 1, pixel.y + 1));
    if (hole) CombineRgn(shape.get(), shape.get(), hole.get(), RGN_DIFF);
  }
  // The window owns its region from here on.
  if (SetWindowRgn(Handle(), shape.get(), TRUE)) {
    (void)shape.release();
    shaped_ = true;
  }
}

// Images are shown again many times a second (a bar at every sample); the
// window hears only of a changed text.
void CanvasPeer::ShowAccessibleText() {
  std::wstring text = common::Widen(canvas_.AccessibleText());
  if (text == shownText_) return;
  shownText_ = std::move(text);
  SetWindowTextW(Handle(), shownText_.c_str());
}

bool CanvasPeer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // WM_PAINT covers every pixel
      return true;
    case WM_PAINT:
      Paint();
      result = 0;
      return true;
    case WM_MOUSEMOVE:
      TrackMouseLeave(Handle());
      return ControlPeer::OnMessage(message, wparam, lparam, result);
    case WM_MOUSELEAVE:
      canvas_.RaiseMouseLeave();
      result = 0;
      return true;
    case WM_GETDLGCODE:
      // Typed characters (Space among them) come to a control that takes the
      // focus; Tab, the arrows, Enter and Esc still move around the form.
      if (!canvas_.CanGetFocus()) return false;
      result = DLGC_WANTCHARS;
      return true;
    case WM_KEYDOWN:
      canvas_.RaiseKeyDown(static_cast<int>(wparam), KeyShift());
      result = 0;
      return true;
    case WM_KEYUP:
      canvas_.RaiseKeyUp(static_cast<int>(wparam), KeyShift());
      result = 0;
      return true;
    case WM_CHAR:
      canvas_.RaiseKeyPress(static_cast<int>(wparam));
      result = 0;
      return true;
    default:
      return ControlPeer::OnMessage(message, wparam, lparam, result);
  }
}

// A changed image goes to the screen at once through the window's device
// context: through WM_PAINT it costs five more round trips to the window
// server under Wine (the update region twice, the caret twice, the visible
// region), and the performance page changes ten images every tick. A window
// that is not shown (a tray icon's picture, a graph of the hidden main
// window) paints all of itself when it shows, so it asks for nothing; one
// that holds windows of its own goes through WM_PAINT, after which they
// paint over it again.
void CanvasPeer::ShowImageNow() {
  if (!IsWindowVisible(Handle())) return;
  const ui::PictureBox* picture = AsPictureBox(canvas_);
  const HDC dc = picture && !picture->Children().empty() ? nullptr : GetDC(Handle());
  if (!dc) {
    InvalidateRect(Handle(), nullptr, FALSE);
    return;
  }
  Draw(dc);
  ReleaseDC(Handle(), dc);
}

void CanvasPeer::Paint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(Handle(), &paint);
  Draw(dc);
  EndPaint(Handle(), &paint);
}

void CanvasPeer::Draw(HDC dc) {
  const ui::Canvas& image = std::as_const(canvas_).Image();
  DrawCanvas(dc, image);
  // Whatever the image does not cover shows the back colour.
  ExcludeClipRect(dc, 0, 0, image.Width(), image.Height());
  RECT client{};
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, toolkit_.Brush(canvas_.BackColor()));
}

}  // namespace ui::win32
