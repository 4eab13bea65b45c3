#include "ui/win32/window_classes.h"

#include "ui/win32/owned_window.h"

namespace ui::win32 {

void RegisterWindowClasses() {
  static const bool registered = [] {
    OwnedWindow::RegisterOwnClass(kFormClass, CS_DBLCLKS, IDC_ARROW);
    // A resized canvas control may redraw its whole image, so all of it is repainted.
    OwnedWindow::RegisterOwnClass(kCanvasClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW);
    OwnedWindow::RegisterOwnClass(kTimerClass, 0, IDC_ARROW);
    OwnedWindow::RegisterOwnClass(kTrayClass, 0, IDC_ARROW);
    return true;
  }();
  (void)registered;
}

}  // namespace ui::win32
