// Vesrin's entry point: the form kit on real windows, the lock window, and
// the message loop until the window is gone.
#include <windows.h>

#include "ui/form.h"
#include "ui/win32/win32_backend.h"

namespace {

// The lock window; for now it only shows itself and ends the program when it
// is closed.
class Form7 final : public ui::Form {
 public:
  Form7() : ui::Form("Form7") {
    SetCaption("Vesrin");
    OnUnload = [] { ui::EndProgram(); };
  }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ui::win32::Win32Backend backend;
  Form7 form;
  form.Move((backend.ScreenWidth() - form.Width()) / 2, (backend.ScreenHeight() - form.Height()) / 2, form.Width(),
            form.Height());
  form.Show();
  return backend.Run();
}
