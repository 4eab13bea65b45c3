// Huevane's entry point: the form kit on real windows, the editor's main
// window, and the message loop until the window is gone.
#include <windows.h>

#include "ui/form.h"
#include "ui/win32/win32_backend.h"

namespace {

// The skin editor's main window; for now it only shows itself and ends the
// program when it is closed.
class Form1 final : public ui::Form {
 public:
  Form1() : ui::Form("Form1") {
    SetCaption("Huevane");
    OnUnload = [] { ui::EndProgram(); };
  }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ui::win32::Win32Backend backend;
  Form1 form;
  form.Move((backend.ScreenWidth() - form.Width()) / 2, (backend.ScreenHeight() - form.Height()) / 2, form.Width(),
            form.Height());
  form.Show();
  return backend.Run();
}
