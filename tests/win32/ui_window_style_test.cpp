// Forms' window styles, mouse pointers, the hourglass, the monitors and the
// program's icon on real windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/window_peer.h"

namespace {

using ui::win32::WindowPeer;

class PlainForm final : public ui::Form {
 public:
  // The caption and style are set here, before Show loads the window, which is the "style set
  // before loading" half of the table test. Sizes and positions are in twips, the unit that
  // ScreenScale converts to pixels.
  explicit PlainForm(const ui::WindowStyle& style, const char* caption = "Form kit style") : ui::Form("PlainForm") {
    SetCaption(caption);
    SetStyle(style);
    Move(2400, 2400, 4800, 3000);
    Label1.Move(120, 120, 2400, 300);
    Text1.Move(120, 600, 2400, 315);
  }
  ui::Label Label1{*this, "Label1"};
  ui::TextBox Text1{*this, "Text1"};
};

// Each test gets its own backend, which supplies DoEvents and the screen scale used to turn twips
// into pixels.
class Win32WindowStyle : public ::testing::Test {
 protected:
  ui::win32::Win32Backend backend;
};

// One row of the table: a style plus masks of GWL_STYLE and GWL_EXSTYLE bits. A zero mask checks
// nothing, because x & 0 is always 0.
struct StyleCase {
  const char* name;
  ui::WindowStyle style;
  LONG_PTR present;   // style bits the window must have
  LONG_PTR absent;    // and must not have
  LONG_PTR exPresent;
  LONG_PTR exAbsent;
  bool owned;  // kept out of the task bar by a hidden owner
};

class Win32WindowStyleTable : public Win32WindowStyle, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(Win32WindowStyleTable, TheWindowHasTheBitsOfItsStyle) {
  const StyleCase& c = GetParam();
  // Each row runs twice. First the style is given to the constructor. Then a default form is shown
  // and restyled live, so both the creation path and the restyling path must produce the same bits
  // and the same owner.
  for (bool changedLater : {false, true}) {
    SCOPED_TRACE(changedLater ? "style set on a loaded form" : "style set before loading");
    PlainForm form(changedLater ? ui::WindowStyle{} : c.style);
    form.Show();
    if (changedLater) form.SetStyle(c.style);
    const HWND window = WindowPeer::WindowOf(form);
    ASSERT_NE(window, nullptr);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    // Every bit in present must be set (style & present == present), and every bit in absent must
    // be clear. For example, Sizable needs the caption, frame, menu and both boxes, and no
    // WS_POPUP.
    EXPECT_EQ(style & c.present, c.present) << std::hex << style;
    EXPECT_EQ(style & c.absent, 0) << std::hex << style;
    EXPECT_EQ(exStyle & c.exPresent, c.exPresent) << std::hex << exStyle;
    EXPECT_EQ(exStyle & c.exAbsent, 0) << std::hex << exStyle;
    // The second pass starts from the default style, which has no owner, so restyling a live
    // window must add the owner when the row expects one.
    EXPECT_EQ(GetWindow(window, GW_OWNER) != nullptr, c.owned);
  }
}

// Fixed dialog with no control box, no buttons, no task bar entry, no moving and no activation on
// show. It serves both as a table row and as the progress form in the activation test.
constexpr ui::WindowStyle kFixedDialog{.border = ui::BorderStyle::FixedDialog,
                                       .controlBox = false,
                                       .minButton = false,
                                       .maxButton = false,
                                       .showInTaskbar = false,
                                       .moveable = false,
                                       .activateOnShow = false};

// Each row is named by its name field, giving test names such as
// Table/Win32WindowStyleTable.TheWindowHasTheBitsOfItsStyle/Sizable.
INSTANTIATE_TEST_SUITE_P(
    Table, Win32WindowStyleTable,
    ::testing::Values(
        StyleCase{"Sizable", {}, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_POPUP,
                  0, WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, false},
        StyleCase{"FixedSingle",
                  {.border = ui::BorderStyle::FixedSingle, .maxButton = false},
                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_THICKFRAME | WS_MAXIMIZEBOX, 0, WS_EX_TOOLWINDOW, false},
        StyleCase{"FixedDialogOutOfTheTaskBar", kFixedDialog, WS_CAPTION,
                  WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_EX_DLGMODALFRAME, WS_EX_APPWINDOW,
                  true},
        StyleCase{"FixedToolWindow",
                  {.border = ui::BorderStyle::FixedToolWindow, .minButton = false, .maxButton = false,
                   .showInTaskbar = false},
                  WS_CAPTION | WS_SYSMENU, WS_THICKFRAME, WS_EX_TOOLWINDOW, WS_EX_APPWINDOW, true},
        StyleCase{"NoneWithoutBorder",
                  {.border = ui::BorderStyle::None, .controlBox = false, .showInTaskbar = false, .moveable = false},
                  WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 0, WS_EX_TOOLWINDOW, true}),
    [](const auto& info) { return std::string(info.param.name); });

bool SystemMenuHasMove(HWND window) {
  // GetMenuState returns (UINT)-1 for a command the menu does not contain, so a removed SC_MOVE
  // item reads as false. FALSE makes GetSystemMenu return the window's current menu without
  // resetting it.
  return GetMenuState(GetSystemMenu(window, FALSE), SC_MOVE, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

TEST_F(Win32WindowStyle, AFormThatCannotBeMovedStaysWhereItIsAndOffersNoMove) {
  PlainForm form({.border = ui::BorderStyle::FixedSingle, .moveable = false});
  form.Show();
  const HWND window = WindowPeer::WindowOf(form);
  EXPECT_FALSE(SystemMenuHasMove(window));
  RECT before{}, after{};
  GetWindowRect(window, &before);
  // A drag on the title bar asks for SC_MOVE with HTCAPTION; the keyboard
  // move from the system menu for SC_MOVE alone.
  for (WPARAM command : {WPARAM{SC_MOVE | HTCAPTION}, WPARAM{SC_MOVE}}) {
    // Both commands must be answered with 0, and the rectangle compared below shows that neither
    // one moved the window.
    EXPECT_EQ(SendMessageW(window, WM_SYSCOMMAND, command, 0), 0);
  }
  // Lets any posted follow-up messages run before the rectangle is read again.
  backend.DoEvents();
  GetWindowRect(window, &after);
  EXPECT_TRUE(EqualRect(&before, &after));

  form.Move(3000, 3000, form.Width(), form.Height());  // the program still may
  GetWindowRect(window, &after);
  // 3000 twips become pixels through the screen scale: at 96 DPI that is 15 twips per pixel, so
  // the left edge is at 200.
  EXPECT_EQ(after.left, backend.ScreenScale().Pixels(3000));

  // Restyling the same window as movable must put Move back into its system menu.
  form.SetStyle({.border = ui::BorderStyle::FixedSingle});
  EXPECT_TRUE(SystemMenuHasMove(window)) << "moveable again";
}

TEST_F(Win32WindowStyle, AFormShownWithoutActivationLeavesTheForegroundWindowAlone) {
  PlainForm typing({}, "Form kit typing");
  typing.Show();
  const HWND typingWindow = WindowPeer::WindowOf(typing);
  SetForegroundWindow(typingWindow);
  backend.DoEvents();
  // SetForegroundWindow can be refused by the desktop. Without a foreground window to start from,
  // nothing below could be judged.
  if (GetForegroundWindow() != typingWindow) GTEST_SKIP() << "this desktop gives the test window no activation";

  // kFixedDialog has activateOnShow false, so this form must become visible while both the
  // foreground and the active window stay on the typing form.
  PlainForm progress(kFixedDialog, "Form kit progress");
  progress.Show();
  backend.DoEvents();
  EXPECT_TRUE(IsWindowVisible(WindowPeer::WindowOf(progress)));
  EXPECT_EQ(GetForegroundWindow(), typingWindow);
  EXPECT_EQ(GetActiveWindow(), typingWindow);

  // An ordinary form takes the activation, so the check above can fail.
  PlainForm other({}, "Form kit other");
  other.Show();
  backend.DoEvents();
  EXPECT_EQ(GetActiveWindow(), WindowPeer::WindowOf(other));
}

// The cursor a window sets for the mouse over its client area.
HCURSOR CursorOver(HWND window) {
  // Clearing the cursor first means GetCursor returns only what the window's WM_SETCURSOR handling
  // set, never a cursor left over from an earlier call.
  SetCursor(nullptr);
  // The same arguments the system sends when the mouse moves over a window's client area: the
  // window itself, HTCLIENT and WM_MOUSEMOVE.
  SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

TEST_F(Win32WindowStyle, ControlsShowTheirPointerAndTheHourglassWinsWhileBusy) {
  PlainForm form({});
  form.Show();
  const HWND label = WindowPeer::WindowOf(form.Label1);
  const HWND box = WindowPeer::WindowOf(form.Text1);
  const HWND window = WindowPeer::WindowOf(form);
  // The label gets Hand, the form Cross, and the text box nothing. A control's own pointer wins
  // over it, the form's pointer applies over the form itself, and the box keeps its I-beam instead
  // of inheriting Cross.
  form.Label1.SetMousePointer(ui::MousePointer::Hand);
  form.SetMousePointer(ui::MousePointer::Cross);
  EXPECT_EQ(CursorOver(label), LoadCursorW(nullptr, IDC_HAND));
  EXPECT_EQ(CursorOver(window), LoadCursorW(nullptr, IDC_CROSS));
  EXPECT_EQ(CursorOver(box), LoadCursorW(nullptr, IDC_IBEAM)) << "a box without a pointer keeps its own";
  {
    // While busy is alive, every window shows the wait cursor whatever its own pointer is. After
    // the scope ends the label's Hand must come back, so the hourglass has to be undone when busy
    // is destroyed.
    ui::BusyCursor busy;
    for (HWND over : {label, box, window}) EXPECT_EQ(CursorOver(over), LoadCursorW(nullptr, IDC_WAIT));
  }
  EXPECT_EQ(CursorOver(label), LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(Win32WindowStyle, TheMonitorsStartWithThePrimaryScreen) {
  const std::vector<ui::Monitor> monitors = ui::Monitors();
  ASSERT_FALSE(monitors.empty());
  const ui::DpiScale scale = backend.ScreenScale();
  EXPECT_TRUE(monitors.front().primary);
  // The work area below is compared as left, top, right, bottom, so the rectangle holds corners.
  // For the primary at 0,0 these equal its size, e.g. 1920 pixels at 15 twips per pixel is 28800.
  EXPECT_EQ(monitors.front().bounds, (ui::TwipsRect{0, 0, scale.Twips(GetSystemMetrics(SM_CXSCREEN)),
                                                    scale.Twips(GetSystemMetrics(SM_CYSCREEN))}));
  RECT work{};
  // SPI_GETWORKAREA gives the primary screen's area without the task bar.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(monitors.front().workArea, (ui::TwipsRect{scale.Twips(work.left), scale.Twips(work.top),
                                                      scale.Twips(work.right), scale.Twips(work.bottom)}));
  // Only the first entry may be the primary.
  for (std::size_t i = 1; i < monitors.size(); ++i) EXPECT_FALSE(monitors[i].primary);
  // A window on the primary screen is shown at its scale.
  PlainForm form(ui::WindowStyle{});
  form.Show();
  // A default form appears on the primary screen, so its scale must carry the first monitor's dpi.
  EXPECT_EQ(monitors.front().dpi, ui::ScaleOf(form).dpi);
}

TEST_F(Win32WindowStyle, TheProgramIconIsDrawnOverTheBackground) {
  const ui::Color background = ui::Rgb(255, 0, 255);
  const ui::Canvas icon = backend.ProgramIcon(32, background);
  ASSERT_EQ(icon.Width(), 32);
  ASSERT_EQ(icon.Height(), 32);
  int drawn = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) drawn += icon.GetPixel(x, y) != background ? 1 : 0;
  }
  // More than one eighth of the pixels (128 of 1024) must differ from the background, but not all
  // 1024, so some background shows through.
  EXPECT_GT(drawn, 32 * 32 / 8) << "the icon covers part of the square";
  EXPECT_LT(drawn, 32 * 32) << "its transparent parts show the background";
}

}  // namespace
