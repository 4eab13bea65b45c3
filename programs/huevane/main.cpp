// Huevane's entry point: the form kit on real windows, the editor's main
// window, and the message loop until the window is gone.
#include <windows.h>

#include <ctime>

#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_os.h"
#include "platform/win32/win32_screen.h"
#include "skineditor/form1.h"
#include "ui/win32/win32_backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  ui::win32::Win32Backend backend;
  platform::win32::Win32Os os;
  platform::win32::Win32Screen screen;
  platform::win32::Win32Clipboard clipboard;
  skineditor::EditorHost host;
  host.appFolder = os.AppFolder();
  host.ansi = [&os](std::string_view bytes) { return os.AnsiToUtf8(bytes); };
  host.shellOpen = [&os](const std::string& path) { return os.ShellOpen(path); };
  host.seed = static_cast<unsigned>(std::time(nullptr));
  host.screen = &screen;
  host.clipboard = &clipboard;
  skineditor::Form1 form(std::move(host));
  form.Show();
  return backend.Run();
}
