// Vesrin's entry point: the form kit on real windows, the real platform, the
// lock window, and the message loop until the window is gone.
#include <windows.h>

#include "common/utf.h"
#include "lock/form7.h"
#include "platform/win32/win32_platform.h"
#include "ui/win32/win32_backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform machine;
  platform::Platform platform = machine.AsPlatform();
  lock::Form7 form(platform, common::Narrow(::GetCommandLineW()));
  form.Show();
  return backend.Run();
}
