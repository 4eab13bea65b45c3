// The form kit's keyboard on real windows: keys injected with SendInput go
// through the real message loop (and its dialog navigation) into the text
// boxes. Enter is the box's key press 13, Tab moves the focus with the
// lost-focus event, a paste goes through the key filter, and the text is
// selected when the focus comes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/window_peer.h"

namespace {

// Text1 and Text2 sit one above the other, Command1 to the right, and Page holds Command2.
class KeyboardForm final : public ui::Form {
 public:
  KeyboardForm() : ui::Form("KeyboardForm") {
    SetCaption("Form kit keyboard");
    Move(1500, 1500, 6000, 3000);
    Text1.Move(240, 240, 2400, 315);
    Text2.Move(240, 840, 2400, 315);
    Command1.SetCaption("OK");
    Command1.Move(3000, 1440, 1200, 375);
    Page.Move(3000, 120, 2400, 1200);
    Command2.SetCaption("Page");
    Command2.Move(120, 120, 1200, 375);
  }
  ui::TextBox Text1{*this, "Text1"};
  ui::TextBox Text2{*this, "Text2"};
  ui::CommandButton Command1{*this, "Command1"};
  // A page of its own, whose frame previews its controls' keys.
  ui::Frame Page{*this, "Page"};
  // Command2's parent is the Page frame, not the form, so the frame's key preview sees its keys.
  ui::CommandButton Command2{Page, "Command2"};
};

// One virtual-key event, down or up, with no scan code and no other flags.
INPUT Key(WORD code, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = code;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Presses and lets go of each key in turn, holding `modifier` (if any) around them.
void Press(std::initializer_list<WORD> keys, WORD modifier = 0) {
  // Every event goes into one SendInput call, so they reach the queue together; Press({'V'},
  // VK_CONTROL) gives Ctrl down, V down, V up, Ctrl up.
  std::vector<INPUT> inputs;
  if (modifier) inputs.push_back(Key(modifier, false));
  for (WORD key : keys) {
    inputs.push_back(Key(key, false));
    inputs.push_back(Key(key, true));
  }
  if (modifier) inputs.push_back(Key(modifier, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool PutOnClipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // The terminating null is copied too: "quit" takes (4 + 1) * 2 = 10 bytes.
  const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool placed = false;
  if (memory) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Once SetClipboardData succeeds the clipboard owns the memory, so it is freed here only on
    // failure.
    placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!placed) GlobalFree(memory);
  }
  CloseClipboard();
  return placed;
}

class Win32Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every key is recorded before filtering; any key other than Backspace (8), Enter (13) or a
    // digit is set to 0, so it is recorded but never typed.
    form.Text1.OnKeyPress = [this](int& key) {
      keys.push_back(key);
      if (key != 8 && key != 13 && (key < '0' || key > '9')) key = 0;
    };
    form.Text1.OnLostFocus = [this] { events.push_back("lost Text1"); };
    form.Text2.OnGotFocus = [this] { events.push_back("got Text2"); };
    form.Show();
    window = ui::win32::WindowPeer::WindowOf(form);
    ASSERT_NE(window, nullptr);
    // The window is brought forward and Text1 focused before the loop runs once, so the check
    // below sees where the focus ended up.
    SetForegroundWindow(window);
    form.Text1.SetFocus();
    backend.DoEvents();
    // SendInput goes to whichever window has the focus, so without the focus on Text1 none of
    // these tests can run.
    if (GetForegroundWindow() != window || GetFocus() != Box(form.Text1)) {
      GTEST_SKIP() << "this desktop gives the test window no keyboard focus";
    }
  }

  void TearDown() override {
    // A test may already have unloaded the form, so it is unloaded only when still loaded.
    if (form.IsLoaded()) form.Unload();
  }

  HWND Box(const ui::Control& control) const { return ui::win32::WindowPeer::WindowOf(control); }

  // Runs the program's message loop until `done` or two seconds have passed.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // Waits up to 10 ms for any message, then runs the loop once, so the deadline is checked at
      // least every 10 ms or so.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      backend.DoEvents();
    }
    return true;
  }

  ui::win32::Win32Backend backend;
  KeyboardForm form;
  HWND window = nullptr;
  std::vector<int> keys;
  std::vector<std::string> events;
};

TEST_F(Win32Keyboard, EnterReachesTheFocusedBoxAsKeyPressThirteen) {
  // 'X' without Shift arrives as 'x', which the filter records and drops, leaving "42".
  Press({'4', 'X', '2', VK_RETURN});
  ASSERT_TRUE(PumpUntil([&] { return keys.size() == 4; })) << keys.size() << " keys arrived";
  EXPECT_EQ(keys, (std::vector<int>{'4', 'x', '2', 13}));
  EXPECT_EQ(form.Text1.Text(), "42");
}

TEST_F(Win32Keyboard, EscapeReachesABoxThatListensToItsKeysThroughTheDialogNavigation) {
  std::vector<int> downs;
  form.Text1.OnKeyDown = [&](int keyCode, int) {
    downs.push_back(keyCode);
    if (keyCode == VK_ESCAPE) form.Text1.SetText("");
  };
  Press({'4', '2'});
  // Waiting for "42" first makes an empty box afterwards prove that Escape cleared it.
  ASSERT_TRUE(PumpUntil([&] { return form.Text1.Text() == "42"; }));
  Press({VK_ESCAPE});
  ASSERT_TRUE(PumpUntil([&] { return !downs.empty() && downs.back() == VK_ESCAPE; }))
      << downs.size() << " key downs arrived";
  EXPECT_EQ(form.Text1.Text(), "");
  // The key went to the box's handler, and the form stayed loaded.
  EXPECT_TRUE(form.IsLoaded()) << "the form did not take Escape as its cancel";
}

TEST_F(Win32Keyboard, TabLeavesTheBoxWithItsLostFocusAndMovesToTheNext) {
  Press({VK_TAB});
  // Both focus events must arrive, lost before got.
  ASSERT_TRUE(PumpUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"lost Text1", "got Text2"}));
  EXPECT_EQ(GetFocus(), Box(form.Text2));
}

TEST_F(Win32Keyboard, ABoxThatSelectsAllOnFocusIsOverwrittenByTheNextKey) {
  form.Text2.SetText("512");
  form.Text2.SetSelectAllOnFocus(true);
  Press({VK_TAB});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == Box(form.Text2); }));
  // Starting at 9 keeps a message that writes nothing from passing as a 0-to-3 selection.
  DWORD start = 9, end = 9;
  SendMessageW(Box(form.Text2), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  // "512" has three characters, so the whole text is selected from 0 to 3.
  EXPECT_EQ(end, 3u);
  Press({'7'});
  // The typed '7' replaces the whole selection.
  EXPECT_TRUE(PumpUntil([&] { return form.Text2.Text() == "7"; })) << form.Text2.Text();
}

TEST_F(Win32Keyboard, EnterPressesTheDefaultButtonInsteadWhenTheFormHasOne) {
  int clicks = 0;
  form.Command1.OnClick = [&] { ++clicks; };
  form.Command1.SetDefault(true);
  // The low four bits of the style are the button type; SetDefault must make it BS_DEFPUSHBUTTON.
  EXPECT_EQ(GetWindowLongPtrW(Box(form.Command1), GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON);
  Press({VK_RETURN});
  EXPECT_TRUE(PumpUntil([&] { return clicks == 1; }));
  // Text1 keeps the focus yet records no key, so Enter went to the button, not as key press 13.
  EXPECT_TRUE(keys.empty());
}

TEST_F(Win32Keyboard, CtrlVPastesOnlyWhatTheKeyFilterAccepts) {
  ASSERT_TRUE(PutOnClipboard(L"a1b2 c3\r\n45"));
  Press({'V'}, VK_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return form.Text1.Text() == "123"; })) << form.Text1.Text();
  // Ctrl+V produces the control character 0x16, which must not reach the filter as a typed key.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), 0x16), 0) << "the paste key itself is no typed key";
}

TEST_F(Win32Keyboard, APasteIntoALetterBoxLeavesOneLetter) {
  // As the action-letter boxes do: the handler shows the letter and
  // discards the typed key.
  form.Text2.OnKeyPress = [this](int& key) {
    // Subtracting 32 turns a lowercase letter into its capital: 'q' (113) becomes 'Q' (81).
    if (key >= 'a' && key <= 'z') key -= 32;
    // Each letter replaces the whole text and the key is zeroed, so pasting "quit" leaves only its
    // last letter, "T".
    if (key >= 'A' && key <= 'Z') form.Text2.SetText(std::string(1, static_cast<char>(key)));
    key = 0;
  };
  form.Text2.SetText("R");
  ASSERT_TRUE(PutOnClipboard(L"quit"));
  // SendMessageW returns after the paste is handled, so the text can be checked without running
  // the loop.
  SendMessageW(Box(form.Text2), WM_PASTE, 0, 0);  // as the box's context menu does
  EXPECT_EQ(form.Text2.Text(), "T");
  wchar_t shown[16] = {};
  GetWindowTextW(Box(form.Text2), shown, 16);
  // The window's own text must agree with the kit's, showing nothing else was typed into the box.
  EXPECT_STREQ(shown, L"T");
}

TEST_F(Win32Keyboard, AFramesKeyPreviewTakesCtrlFFromAButtonOnIt) {
  std::vector<int> previewed;
  // A shift of 2 is the Ctrl key: Ctrl+F moves the focus to Text2 and zeroes the key so the button
  // gets nothing.
  form.Page.OnKeyPreview = [this, &previewed](int& keyCode, int shift) {
    previewed.push_back(keyCode);
    if (keyCode != 'F' || shift != 2) return;
    form.Text2.SetFocus();
    keyCode = 0;
  };
  form.Command2.SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == Box(form.Command2); }));
  Press({'G'}, VK_CONTROL);
  // Ctrl+G is previewed once, then left to the button because the handler does not zero it.
  ASSERT_TRUE(PumpUntil([&] { return std::count(previewed.begin(), previewed.end(), 'G') == 1; }));
  EXPECT_EQ(GetFocus(), Box(form.Command2)) << "a key the frame leaves stays the button's";
  Press({'F'}, VK_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == Box(form.Text2); }));
  EXPECT_EQ(form.Text2.Text(), "") << "the key was taken, nothing typed";
  form.Text1.SetFocus();
  previewed.clear();
  Press({'F'}, VK_CONTROL);
  // The lambda never turns true, so the loop runs its full two seconds before the check below.
  PumpUntil([] { return false; });  // two seconds of the loop
  EXPECT_TRUE(previewed.empty()) << "a box outside the frame is not the frame's";
}

}  // namespace
