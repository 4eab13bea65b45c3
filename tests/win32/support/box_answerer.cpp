#include "support/box_answerer.h"

namespace quillon_test {
namespace {

// The first visible message box of this process, or null.
HWND FindOwnMessageBox() {
  HWND found = nullptr;
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        wchar_t className[32] = {};
        GetClassNameW(window, className, 32);
        if (pid != GetCurrentProcessId() || std::wstring(className) != L"#32770" || !IsWindowVisible(window))
          return TRUE;
        *reinterpret_cast<HWND*>(param) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

BoxAnswerer::BoxAnswerer(int button) : button_(button), thread_([this] { Watch(); }) {}

BoxAnswerer::~BoxAnswerer() {
  stop_ = true;
  thread_.join();
}

std::vector<std::wstring> BoxAnswerer::Texts() const {
  std::lock_guard lock(mutex_);
  return texts_;
}

void BoxAnswerer::Watch() {
  while (!stop_) {
    if (const HWND box = FindOwnMessageBox()) {
      // The box's text is its static control 0xFFFF.
      wchar_t text[1024] = {};
      GetDlgItemTextW(box, 0xFFFF, text, 1024);
      {
        std::lock_guard lock(mutex_);
        texts_.emplace_back(text);
      }
      const int button = GetDlgItem(box, button_) ? button_ : IDCANCEL;
      SendMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
      // The same box must not be counted twice while it goes.
      while (IsWindow(box) && IsWindowVisible(box) && !stop_) Sleep(10);
    }
    Sleep(20);
  }
}

}  // namespace quillon_test
