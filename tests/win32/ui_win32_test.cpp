// The form kit on real windows: a form with one control of each kind loads
// into windows that automation can find by caption and by "ControlName", user
// input sent as window messages reaches the controls' events, timers fire
// through the message loop, and unloading (even from inside a handler) takes
// the windows and their names away.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/timer.h"
#include "ui/win32/win32_backend.h"

namespace {

// SetUp finds the form with FindWindowW by this exact caption, so it must stay equal to the text
// TestForm passes to SetCaption; if the two differ, every test fails its setup assertion.
constexpr wchar_t kCaption[] = L"Form kit under test";

// The controls are laid out in twips before the form is shown, so each test finds them in place
// once SetUp has called Show.
class TestForm final : public ui::Form {
 public:
  TestForm() : ui::Form("TestForm") {
    SetCaption("Form kit under test");
    Move(1500, 1500, 9000, 6000);
    // The array is declared with the indices 3 and 7 only, and the automation names of its windows
    // carry the index, as "Label21(3)" and "Label21(7)".
    Label21[3].SetCaption("Three");
    Label21[7].SetCaption("Seven");
    Label21[7].Move(120, 120, 2400, 600);
    Frame1.SetCaption("Panel");
    Frame1.Move(120, 900, 3000, 2000);
    Label5.SetCaption("Inside");
    // Label5 belongs to Frame1, so these twips are measured inside the frame. The twips test
    // converts 200 and 400 and expects them relative to the frame's window, not the form's.
    Label5.Move(200, 400, 2000, 300);
    Picture1.Move(3600, 120, 3000, 2000);
    Check1.SetCaption("Check me");
    Check1.Move(3600, 2400, 2400, 300);
    Combo3.Move(120, 3200, 2000, 315);
    // The combo test expects four entries, with index 2 reading "2".
    for (const char* item : {"0.5", "1", "2", "3"}) Combo3.AddItem(item);
    Text1.Move(3600, 3200, 2400, 315);
    // The timer test waits for three ticks. Another test replaces this handler with one that
    // unloads the form.
    Timer1.OnTimer = [this] { ++timerTicks; };
  }

  ui::ControlArray<ui::Label> Label21{*this, "Label21", {3, 7}};
  ui::Frame Frame1{*this, "Frame1"};
  // This control is constructed with Frame1 as its container, so its window is a child of the
  // frame's window. That makes it a grandchild of the form.
  ui::Label Label5{Frame1, "Label5"};
  ui::PictureBox Picture1{*this, "Picture1"};
  ui::CheckBox Check1{*this, "Check1"};
  ui::ComboBox Combo3{*this, "Combo3"};
  ui::TextBox Text1{*this, "Text1"};
  // The three entries below keep positions 0, 1 and 2 in the File submenu. The "-" caption becomes
  // a separator, and the menu tests read entries by these positions.
  ui::MenuItem FileMenu{*this, "file_menu", "&File"};
  ui::MenuItem HideMenu{FileMenu, "hide_menu", "&Hide"};
  ui::MenuItem Separator{FileMenu, "separator", "-"};
  ui::MenuItem ExitMenu{FileMenu, "exit_menu", "E&xit"};
  // The tests enable this timer themselves before they wait for ticks. The dialog's timer, which
  // nothing enables, is built with true instead.
  ui::Timer Timer1{*this, "Timer1", 20, false};

  int timerTicks = 0;
};

// Reads at most 255 characters plus the terminator. The zeroed buffer makes a failed read come
// back as an empty string.
std::wstring TextOf(HWND window) {
  wchar_t buffer[256] = {};
  GetWindowTextW(window, buffer, 256);
  return buffer;
}

std::wstring ClassOf(HWND window) {
  wchar_t buffer[64] = {};
  GetClassNameW(window, buffer, 64);
  return buffer;
}

// What a screen reader's script reads: the name behind the atom.
std::wstring ControlNameOf(HWND window) {
  // The property value is a global atom stored in the handle's bits, and the cast keeps its low 16
  // bits. A window without the property gives 0, so the buffer stays zeroed and the name compares
  // as "".
  const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(window, L"ControlName")));
  wchar_t buffer[256] = {};
  if (atom) GlobalGetAtomNameW(atom, buffer, 256);
  return buffer;
}

// EnumChildWindows visits descendants at every depth, which is how Label5 inside Frame1 is found.
// The search stops at the first window whose name matches and yields null if none does.
HWND FindControl(HWND form, const std::wstring& name) {
  struct Search {
    const std::wstring& name;
    HWND found = nullptr;
  } search{name};
  EnumChildWindows(
      form,
      [](HWND window, LPARAM lparam) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(lparam);
        if (ControlNameOf(window) != s.name) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Reads back what has actually been painted in the window's client area. The result only shows the
// control's colours once painting has run and the pixel is not covered.
COLORREF ScreenPixel(HWND window, int x, int y) {
  const HDC dc = GetDC(window);
  const COLORREF color = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return color;
}

// Members are built in declaration order, so the backend exists before the form and is destroyed
// after it.
class Win32FormKit : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    window = FindWindowW(nullptr, kCaption);
    ASSERT_NE(window, nullptr);
    // Handles the messages queued by showing the form, painting included, before any test inspects
    // the windows.
    Pump();
  }

  void TearDown() override {
    // Several tests unload the form themselves; the check keeps TearDown from unloading it a
    // second time.
    if (form.IsLoaded()) form.Unload();
    // The session-end path asks the loop to stop; nothing runs a loop here.
    MSG quit;
    // Tests share one thread and one message queue, so a WM_QUIT left here would reach the next
    // test's loop.
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  // Lets the windows handle what is waiting (painting included). Like the
  // program's own loop, and unlike a handler's DoEvents, no handler runs
  // around it.
  void Pump() { backend.DoEvents(); }

  // Runs the message loop until `done` or two seconds have passed.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // Sleeps until input arrives or 10 ms pass instead of spinning, so `done` is checked about
      // every 10 ms.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      Pump();
    }
    return true;
  }

  // Builds the notification a child sends its container: control ID in the low word, code in the
  // high word, handle in lParam.
  void SendNotification(HWND control, WORD code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
  }

  // Searches only under the window found in SetUp. After an unload and reload, that handle is
  // stale and the new window must be looked up again.
  HWND Control(const std::wstring& name) { return FindControl(window, name); }

  ui::win32::Win32Backend backend;
  TestForm form;
  HWND window = nullptr;
};

TEST_F(Win32FormKit, ControlsAreRealChildWindowsNamedForAutomation) {
  EXPECT_EQ(TextOf(window), kCaption);
  EXPECT_EQ(ControlNameOf(window), L"TestForm");
  struct Expected {
    std::wstring name;
    std::wstring windowClass;
    std::wstring text;
    HWND parent;
  };
  const HWND frame = Control(L"Frame1");
  // Label5's expected parent is the frame window; every other control sits directly on the form.
  const std::vector<Expected> table = {
      {L"Label21(3)", L"Static", L"Three", window},  {L"Label21(7)", L"Static", L"Seven", window},
      {L"Frame1", L"Button", L"Panel", window},      {L"Label5", L"Static", L"Inside", frame},
      {L"Picture1", L"QuillonCanvas", L"", window},  {L"Check1", L"Button", L"Check me", window},
      {L"Combo3", L"ComboBox", L"", window},         {L"Text1", L"Edit", L"", window},
  };
  for (const Expected& expected : table) {
    SCOPED_TRACE(std::string(expected.name.begin(), expected.name.end()));
    const HWND control = Control(expected.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(CompareStringOrdinal(ClassOf(control).c_str(), -1, expected.windowClass.c_str(), -1, TRUE),
              CSTR_EQUAL);
    // A combo's window text depends on its selection, so only its class and parent are compared.
    if (expected.windowClass != L"ComboBox") {
      EXPECT_EQ(TextOf(control), expected.text);
    }
    EXPECT_EQ(GetParent(control), expected.parent);
    EXPECT_TRUE(IsWindowVisible(control));
  }
}

TEST_F(Win32FormKit, ControlsTwipsBecomePixelsInsideTheirContainer) {
  const ui::DpiScale scale = backend.ScaleOf(form);
  RECT bounds{};
  const HWND label = Control(L"Label5");
  GetWindowRect(label, &bounds);
  // A null source means screen coordinates. The RECT is read as two POINTs and mapped into the
  // parent's client area.
  MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_EQ(bounds.left, scale.Pixels(200));
  EXPECT_EQ(bounds.top, scale.Pixels(400));
  EXPECT_EQ(bounds.right - bounds.left, scale.Pixels(2000));

  form.Label5.Move(600, 400, 1200, 300);
  GetWindowRect(label, &bounds);
  MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_EQ(bounds.left, scale.Pixels(600));
  EXPECT_EQ(bounds.right - bounds.left, scale.Pixels(1200));
}

TEST_F(Win32FormKit, PropertyChangesReachTheWindows) {
  const HWND label = Control(L"Label21(7)");
  form.Label21[7].SetCaption("Changed");
  EXPECT_EQ(TextOf(label), L"Changed");
  form.Label21[7].SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(label));
  form.Label21[7].SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(label));
  form.SetCaption("Renamed");
  EXPECT_EQ(TextOf(window), L"Renamed");
}

TEST_F(Win32FormKit, LabelAndFramePaintTheirBackColour) {
  form.Label21[7].SetBackColor(ui::Rgb(0, 128, 255));
  form.Frame1.SetBackColor(ui::Rgb(40, 200, 40));
  // Paints what is invalid right away, so the pixel reads below see the new colours.
  UpdateWindow(window);
  Pump();
  RECT client{};
  const HWND label = Control(L"Label21(7)");
  GetClientRect(label, &client);
  // The bottom-right corner holds no text.
  EXPECT_EQ(ScreenPixel(label, client.right - 2, client.bottom - 2), RGB(0, 128, 255));
  const HWND frame = Control(L"Frame1");
  GetClientRect(frame, &client);
  EXPECT_EQ(ScreenPixel(frame, client.right / 2, client.bottom - 10), RGB(40, 200, 40));
}

TEST_F(Win32FormKit, CanvasPixelsReachTheScreen) {
  ui::Canvas& image = form.Picture1.Image();
  image.Clear(ui::Rgb(255, 255, 255));
  image.Line(5, 10, 60, 10, ui::Rgb(255, 0, 0), 3);
  form.Picture1.Refresh();
  const HWND picture = Control(L"Picture1");
  // Refresh only asks for a repaint, so the test polls until the 3-pixel-wide red line along y=10
  // shows at x=30. The point ten pixels below it must stay white.
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(picture, 30, 10) == RGB(255, 0, 0); }));
  EXPECT_EQ(ScreenPixel(picture, 30, 20), RGB(255, 255, 255));
}

TEST_F(Win32FormKit, ADpiChangeTakesTheSuggestedRectangleAndLaysTheFormOutAgain) {
  int relayouts = 0;
  form.OnDpiChanged = [&] { ++relayouts; };
  const ui::DpiScale scale = backend.ScaleOf(form);
  RECT suggested{40, 50, 40 + 520, 50 + 410};
  // Both words carry the same DPI the form already has, so `scale` still converts the suggested
  // 520 by 410 pixels into the expected twips.
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(scale.dpi, scale.dpi), reinterpret_cast<LPARAM>(&suggested));
  RECT now{};
  GetWindowRect(window, &now);
  EXPECT_TRUE(EqualRect(&now, &suggested));
  EXPECT_EQ(relayouts, 1);
  EXPECT_EQ(form.Width(), scale.Twips(520));
  EXPECT_EQ(form.Height(), scale.Twips(410));
}

TEST_F(Win32FormKit, CanvasTextIsDrawnByGdiIntoThePixels) {
  ui::Canvas& image = form.Picture1.Image();
  image.Clear(ui::Rgb(255, 255, 255));
  const ui::Font font{"Arial", 12.0, true, false};
  // Measuring first bounds where the glyphs may land.
  const ui::TextSize size = backend.Text().Measure("WWW", font, image.Dpi());
  ASSERT_GT(size.width, 10);
  ASSERT_GT(size.height, 8);
  image.Text(20, 30, "WWW", ui::Rgb(0, 0, 0), font);
  int dark = 0, darkOutside = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // White has red 255 and black text has red 0, so any pixel with red below 128 counts as ink.
      if (ui::RedOf(image.GetPixel(x, y)) >= 128) continue;
      // The box is widened by the text height past the measured width to allow for glyphs that
      // reach beyond it. Ink outside the box fails the test.
      const bool inside = x >= 20 && x < 20 + size.width + size.height && y >= 30 && y < 30 + size.height;
      ++(inside ? dark : darkOutside);
    }
  }
  EXPECT_GT(dark, 20);
  EXPECT_EQ(darkOutside, 0);
}

TEST_F(Win32FormKit, MouseOverACanvasIsReportedInTwips) {
  std::vector<std::string> events;
  form.Picture1.OnMouseDown = [&](ui::MouseButton button, int, int x, int y) {
    events.push_back("down " + std::to_string(static_cast<int>(button)) + " " + std::to_string(x) + "," +
                     std::to_string(y));
  };
  form.Picture1.OnMouseUp = [&](ui::MouseButton, int, int x, int y) {
    events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  };
  form.Picture1.OnClick = [&] { events.push_back("click"); };
  const HWND picture = Control(L"Picture1");
  SendMessageW(picture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 4));
  SendMessageW(picture, WM_LBUTTONUP, 0, MAKELPARAM(12, 5));
  const ui::DpiScale scale = backend.ScaleOf(form);
  const auto twips = [&](int pixels) { return std::to_string(scale.Twips(pixels)); };
  // Pixel coordinates come back as twips at the form's scale. The left button reports as 1, and
  // click follows mouse-up.
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 " + twips(10) + "," + twips(4), "up " + twips(12) + "," + twips(5),
                                              "click"}));
}

TEST_F(Win32FormKit, ClickingTheCheckBoxTogglesTheControlAndRaisesClick) {
  int clicks = 0;
  form.Check1.OnClick = [&] { ++clicks; };
  const HWND check = Control(L"Check1");
  // BM_CLICK presses and releases the button, so the check box toggles and the form sees the click
  // notification.
  SendMessageW(check, BM_CLICK, 0, 0);
  EXPECT_EQ(form.Check1.Value(), 1);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(check, BM_CLICK, 0, 0);
  EXPECT_EQ(form.Check1.Value(), 0);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(clicks, 2);
  // Value 2 is the third state, shown by the native control as indeterminate.
  form.Check1.SetValue(2);
  EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
}

TEST_F(Win32FormKit, ChoosingAComboEntryUpdatesListIndex) {
  int clicks = 0;
  form.Combo3.OnClick = [&] { ++clicks; };
  const HWND combo = Control(L"Combo3");
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 4);
  // CB_SETCURSEL sends no notification itself, so the selection change a user would cause is sent
  // by hand.
  SendMessageW(combo, CB_SETCURSEL, 2, 0);
  SendNotification(combo, CBN_SELCHANGE);
  EXPECT_EQ(form.Combo3.ListIndex(), 2);
  EXPECT_EQ(form.Combo3.Text(), "2");
  EXPECT_EQ(clicks, 1);

  form.Combo3.SetListIndex(1);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  // Inserting at index 0 shifts the selected entry "1" from index 1 to index 2.
  form.Combo3.AddItem("0.25", 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);  // the same entry, one place down
}

TEST_F(Win32FormKit, TypedKeysPassTheKeyPressHandlerFirst) {
  // The handler rejects digits and turns "b" into "B".
  form.Text1.OnKeyPress = [](int& key) {
    // Setting the key to 0 drops the character before the edit sees it.
    if (key >= '0' && key <= '9') key = 0;
    if (key == 'b') key = 'B';
  };
  int changes = 0;
  form.Text1.OnChange = [&] { ++changes; };
  const HWND edit = Control(L"Text1");
  // For "a5b", 'a' passes, '5' is dropped and 'b' becomes 'B'. Only two characters reach the edit,
  // hence two changes.
  for (wchar_t key : std::wstring(L"a5b")) SendMessageW(edit, WM_CHAR, key, 1);
  EXPECT_EQ(TextOf(edit), L"aB");
  EXPECT_EQ(form.Text1.Text(), "aB");
  EXPECT_EQ(changes, 2);

  form.Text1.SetText("set by the program");
  EXPECT_EQ(TextOf(edit), L"set by the program");
}

TEST_F(Win32FormKit, MenusAreRealMenusAndChoosingAnEntryRaisesItsClick) {
  int exits = 0;
  form.ExitMenu.OnClick = [&] { ++exits; };
  const HMENU bar = GetMenu(window);
  ASSERT_NE(bar, nullptr);
  const HMENU file = GetSubMenu(bar, 0);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(GetMenuItemCount(file), 3);
  EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
  wchar_t text[32] = {};
  GetMenuStringW(file, 2, text, 32, MF_BYPOSITION);
  EXPECT_STREQ(text, L"E&xit");

  // A menu choice arrives as WM_COMMAND with the item's ID and code 0.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetMenuItemID(file, 2), 0), 0);
  EXPECT_EQ(exits, 1);

  form.HideMenu.SetChecked(true);
  EXPECT_TRUE(GetMenuState(GetSubMenu(GetMenu(window), 0), 0, MF_BYPOSITION) & MF_CHECKED);
  form.HideMenu.SetVisible(false);
  // Hiding removes the entry from the native menu rather than greying it, so the count drops from
  // 3 to 2.
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(GetMenu(window), 0)), 2);
}

TEST_F(Win32FormKit, PopupMenuShowsTheEntriesOfAHiddenMenuAndDispatchesTheChoice) {
  // A hidden menu bar entry that only holds a context menu, as the programs use them.
  form.FileMenu.SetVisible(false);
  // With its only entry hidden, the form has no menu bar at all.
  EXPECT_EQ(GetMenu(window), nullptr);
  int hides = 0, exits = 0;
  form.HideMenu.OnClick = [&] { ++hides; };
  form.ExitMenu.OnClick = [&] { ++exits; };
  // The menu's own loop reads the keys: down twice passes the separator to "Exit".
  for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageW(window, WM_KEYDOWN, key, 0);
  // The keys are posted before this call because the popup's own modal loop reads them. The call
  // returns after Return chooses the entry.
  ui::CurrentBackend().PopupMenu(form, form.FileMenu, nullptr);
  EXPECT_EQ(hides, 0);
  EXPECT_EQ(exits, 1);
}

TEST_F(Win32FormKit, TimerFiresThroughTheMessageLoopWhileEnabled) {
  form.Timer1.SetEnabled(true);
  // At a 20 ms interval, three ticks fit well inside the two-second limit.
  EXPECT_TRUE(PumpUntil([&] { return form.timerTicks >= 3; }));
  form.Timer1.SetEnabled(false);
  const int ticks = form.timerTicks;
  // Five intervals pass and queued messages are handled; the count must not move once the timer is
  // disabled.
  Sleep(100);
  Pump();
  EXPECT_EQ(form.timerTicks, ticks);
}

TEST_F(Win32FormKit, CloseBoxAsksTheFormWhichMayKeepItsWindow) {
  std::vector<ui::UnloadMode> asked;
  bool keep = true;
  form.OnQueryUnload = [&](bool& cancel, ui::UnloadMode mode) {
    asked.push_back(mode);
    // Setting cancel keeps the form loaded and its window alive.
    cancel = keep;
  };
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_TRUE(form.IsLoaded());

  keep = false;
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(asked, (std::vector<ui::UnloadMode>{ui::UnloadMode::CloseBox, ui::UnloadMode::CloseBox}));
}

TEST_F(Win32FormKit, EndOfSessionUnloadsTheFormAndEndsTheLoop) {
  std::vector<ui::UnloadMode> asked;
  form.OnQueryUnload = [&](bool&, ui::UnloadMode mode) { asked.push_back(mode); };
  // Answering the query neither asks the form nor unloads it; only WM_ENDSESSION with TRUE
  // unloads, with mode SessionEnd.
  EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_TRUE(asked.empty());
  SendMessageW(window, WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(asked, (std::vector<ui::UnloadMode>{ui::UnloadMode::SessionEnd}));
  EXPECT_FALSE(IsWindow(window));
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(Win32FormKit, TheFormHearsTheSessionsEndAskedAndCalledOffAndADisplayChange) {
  std::vector<bool> ending;
  int displayChanges = 0;
  form.OnSessionEnding = [&](bool ends) { ending.push_back(ends); };
  form.OnDisplayChanged = [&] { ++displayChanges; };
  EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  // FALSE means the session was called off, so the form hears true, then false, and stays loaded.
  SendMessageW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  EXPECT_EQ(ending, (std::vector<bool>{true, false}));
  EXPECT_TRUE(form.IsLoaded()) << "the session goes on";
  // The message reports 32 bits per pixel and a 1280 by 900 screen.
  SendMessageW(window, WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 900));
  EXPECT_EQ(displayChanges, 1);
}

TEST_F(Win32FormKit, UnloadingFromItsOwnTimerTakesTheWindowsAndNamesAway) {
  // Each loaded control's name is held as a global atom; finding none after the unload shows the
  // names were released.
  ASSERT_NE(GlobalFindAtomW(L"Label21(7)"), 0);
  form.Timer1.SetInterval(10);
  // The form is unloaded from inside its own timer's handler, while that handler is running.
  form.Timer1.OnTimer = [&] { form.Unload(); };
  form.Timer1.SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return !form.IsLoaded(); }));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(GlobalFindAtomW(L"Label21(7)"), 0);
  // A tick still queued for the gone timer finds nothing to call.
  Sleep(30);
  // Handling the stale tick must not call into the destroyed form; the test passes if this
  // returns.
  Pump();
}

TEST_F(Win32FormKit, AFormUnloadedByOneEventKeepsItsWindowsUntilTheMessageIsDone) {
  // One release of the button raises mouse-up, then click; the first unloads the form.
  const HWND picture = Control(L"Picture1");
  bool clickedWhileWindowExisted = false;
  form.Picture1.OnMouseUp = [&](ui::MouseButton, int, int, int) { form.Unload(); };
  form.Picture1.OnClick = [&] { clickedWhileWindowExisted = IsWindow(picture) != FALSE; };
  // The mouse-up handler unloads the form, yet the click raised by the same release still finds
  // the picture's window.
  SendMessageW(picture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(picture, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(clickedWhileWindowExisted);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Win32FormKit, AFormLoadsAgainAfterItsWindowsAreGone) {
  form.Unload();
  ASSERT_FALSE(IsWindow(window));
  form.Show();
  // The window from SetUp is destroyed, so the reloaded form is found again by caption.
  const HWND again = FindWindowW(nullptr, kCaption);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(FindControl(again, L"Label21(7)"), nullptr);
}

}  // namespace

namespace {

// A dialog without a task-bar button, which closes itself a moment after it
// is shown, as a user's OK would.
class SelfClosingDialog final : public ui::Form {
 public:
  SelfClosingDialog() : ui::Form("SelfClosingDialog") {
    SetCaption("Dialog under test");
    // No minimize or maximize button and no task-bar button, in a fixed dialog border.
    SetStyle({.border = ui::BorderStyle::FixedDialog, .minButton = false, .maxButton = false, .showInTaskbar = false});
    // The timer is disabled first so a second tick cannot hide the dialog again. The test expects
    // ShowModal to return once this Hide runs.
    Timer1.OnTimer = [this] {
      Timer1.SetEnabled(false);
      Hide();
    };
  }
  // Built with true because nothing else enables it, and 200 ms lets the modal loop start first.
  ui::Timer Timer1{*this, "Timer1", 200, true};
};

TEST_F(Win32FormKit, AModalDialogGivesTheKeyboardBackToTheWindowThatOpenedIt) {
  SetForegroundWindow(window);
  // The foreground request may take effect only later, so the test waits for it and stops if it
  // never does.
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window; }));
  SelfClosingDialog dialog;
  dialog.ShowModal();
  // After the modal dialog closes, the opening form must become foreground again and be enabled
  // once more.
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window; })) << "the form stays inactive";
  EXPECT_TRUE(IsWindowEnabled(window));
  // Releases the dialog's windows before the local object goes out of scope.
  dialog.Unload();
}

}  // namespace
