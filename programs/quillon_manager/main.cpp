// QuillonManager: the real Windows calls and windows, the main window, and
// the message loop until the program ends.
#include <windows.h>

#include "app/main_window/form5.h"
#include "platform/win32/win32_platform.h"
#include "ui/win32/win32_backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform system;
  platform::Platform platform = system.AsPlatform();

  app::Form5 form(platform);
  if (form.StartRefused()) return 0;  // another instance runs
  form.Load();
  return backend.Run();
}
