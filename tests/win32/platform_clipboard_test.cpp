// The clipboard on the real system: a text put reads back whole, and while
// another window holds the clipboard open the put is refused in the system's
// words.
#include <windows.h>

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "platform/win32/win32_clipboard.h"

namespace platform::win32 {
namespace {

std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

TEST(Win32ClipboardTest, ATextPutReadsBackWhole) {
  Win32Clipboard clipboard;
  ASSERT_EQ(clipboard.PutText("caf\xC3\xA9\t\xCE\xB1\xCE\xB2"), std::nullopt);
  EXPECT_EQ(ClipboardText(), L"caf\u00E9\t\u03B1\u03B2");
}

TEST(Win32ClipboardTest, AClipboardHeldElsewhereRefusesWithTheSystemsReason) {
  std::promise<bool> opened;
  std::promise<void> release;
  // Another program's window holds it open, as a clipboard viewer that
  // takes its time does.
  std::thread holder([&opened, done = release.get_future()]() mutable {
    const HWND window = CreateWindowExW(0, L"STATIC", L"holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const bool open = window && OpenClipboard(window) != FALSE;
    opened.set_value(open);
    done.wait();
    if (open) CloseClipboard();
    if (window) DestroyWindow(window);
  });
  const bool held = opened.get_future().get();
  Win32Clipboard clipboard;
  const std::optional<SystemError> refusal = clipboard.PutText("refused");
  release.set_value();
  holder.join();
  ASSERT_TRUE(held) << "the other thread could not open the clipboard";
  ASSERT_TRUE(refusal.has_value()) << "the clipboard was written while another thread held it";
  EXPECT_NE(refusal->number, 0u);
  EXPECT_FALSE(refusal->text.empty()) << "the system's message for " << refusal->number;
}

}  // namespace
}  // namespace platform::win32
