// Vesrin's entry point: the form kit on real windows, the lock window, and
// the message loop until the window is gone.
#include <windows.h>

#include "lock/form7.h"
#include "ui/win32/win32_backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ui::win32::Win32Backend backend;
  lock::Form7 form;
  form.Move((backend.ScreenWidth() - form.Width()) / 2, (backend.ScreenHeight() - form.Height()) / 2, form.Width(),
            form.Height());
  form.Show();
  return backend.Run();
}
