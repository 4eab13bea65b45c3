#include "ui/win32/control_peers.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

const ui::PictureBox* AsPictureBox(const ui::CanvasControl& control) {
  return dynamic_cast<const ui::PictureBox*>(&control);
}

}  // namespace

CanvasPeer::CanvasPeer(Toolkit& toolkit, ui::CanvasControl& control)
    : ControlPeer(toolkit, control, Clicks::FromMouse), canvas_(control) {
  // A picture box holds controls of its own.
  Create(WindowClass::Own, kCanvasClass, 0, BorderStyle() | (AsPictureBox(control) ? WS_EX_CONTROLPARENT : 0));
}

DWORD CanvasPeer::BorderStyle() const {
  const ui::PictureBox* picture = AsPictureBox(canvas_);
  return picture && picture->HasBorder() ? WS_EX_CLIENTEDGE : 0;
}

void CanvasPeer::Sync(ui::Prop changed) {
  switch (changed) {
    case ui::Prop::Canvas:
      InvalidateRect(Handle(), nullptr, FALSE);
      break;
    case ui::Prop::Style:
      ChangeStyle(WS_EX_CLIENTEDGE, BorderStyle(), GWL_EXSTYLE);
      break;
    case ui::Prop::Caption:
      break;
    default:
      ControlPeer::Sync(changed);
      break;
  }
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
    default:
      return ControlPeer::OnMessage(message, wparam, lparam, result);
  }
}

void CanvasPeer::Paint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(Handle(), &paint);
  const ui::Canvas& image = canvas_.Image();
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = image.Width();
  format.bmiHeader.biHeight = -image.Height();  // the canvas runs top-down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  if (image.Width() > 0 && image.Height() > 0) {
    StretchDIBits(dc, 0, 0, image.Width(), image.Height(), 0, 0, image.Width(), image.Height(), image.Pixels(),
                  &format, DIB_RGB_COLORS, SRCCOPY);
  }
  // Whatever the image does not cover shows the back colour.
  ExcludeClipRect(dc, 0, 0, image.Width(), image.Height());
  RECT client{};
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, toolkit_.Brush(canvas_.BackColor()));
  EndPaint(Handle(), &paint);
}

}  // namespace ui::win32
