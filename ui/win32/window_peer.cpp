/*
 * Finds the window handle behind a widget whose peer is one of this backend's windows.
 */
#include "ui/win32/window_peer.h"

namespace ui::win32 {

HWND WindowPeer::WindowOf(const ui::Widget& widget) {
  const auto* window = dynamic_cast<const OwnedWindow*>(widget.GetPeer());
  return window ? window->Handle() : nullptr;
}

}  // namespace ui::win32
