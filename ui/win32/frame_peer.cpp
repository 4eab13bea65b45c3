#include "ui/win32/control_peers.h"

#include <commctrl.h>

#include "ui/win32/dib_section.h"

namespace ui::win32 {

FramePeer::FramePeer(Toolkit& toolkit, ui::Frame& frame)
    : ControlPeer(toolkit, frame, Clicks::FromMouse), frame_(frame) {
  Create(WindowClass::System, WC_BUTTONW, BS_GROUPBOX, WS_EX_CONTROLPARENT);
}

namespace {

// The frame's picture at the top left, then the back colour around it.
void PaintBackground(HDC dc, const RECT& area, const ui::Frame& frame, HBRUSH back) {
  const int saved = SaveDC(dc);
  if (const auto& picture = frame.Picture(); picture && picture->Width() > 0 && picture->Height() > 0) {
    DrawCanvas(dc, *picture);
    ExcludeClipRect(dc, 0, 0, picture->Width(), picture->Height());
  }
  FillRect(dc, &area, back);
  RestoreDC(dc, saved);
}

}  // namespace

void FramePeer::Sync(ui::Prop changed) {
  if (changed == ui::Prop::Style) {
    InvalidateRect(Handle(), nullptr, TRUE);
    return;
  }
  if (changed == ui::Prop::Canvas) {
    // Transparent labels show the picture through; they repaint with it.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return;
  }
  ControlPeer::Sync(changed);
}

bool FramePeer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_NCHITTEST:
      // A group box lets the mouse fall through; a frame reports it.
      result = HTCLIENT;
      return true;
    case WM_ERASEBKGND: {
      // A group box leaves its inside to its parent; a frame has its own colour.
      RECT client{};
      GetClientRect(Handle(), &client);
      PaintBackground(reinterpret_cast<HDC>(wparam), client, frame_, toolkit_.Brush(frame_.BackColor()));
      result = 1;
      return true;
    }
    case WM_PAINT:
      if (frame_.HasBorder()) break;
      {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(Handle(), &paint);
        PaintBackground(dc, paint.rcPaint, frame_, toolkit_.Brush(frame_.BackColor()));
        EndPaint(Handle(), &paint);
      }
      result = 0;
      return true;
    default:
      break;
  }
  const bool handled = ControlPeer::OnMessage(message, wparam, lparam, result);
  // The button procedure would take the focus and press a group box; a
  // frame only reports the mouse.
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
    result = 0;
    return true;
  }
  return handled;
}

}  // namespace ui::win32
