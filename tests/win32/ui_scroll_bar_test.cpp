// The scroll bar on a real window: a vertical SCROLLBAR whose positions run
// from Min at the top to Max at the bottom, whose arrows (mouse, keys or the
// notifications they send) move the control, and whose 32-bit positions still
// reach both ends of a range far wider than 32 bits.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/win32/win32_backend.h"
#include "ui/win32/window_peer.h"

namespace {

// The options page's kind of spin: the larger end on top, so up raises.
class SpinForm final : public ui::Form {
 public:
  SpinForm() : ui::Form("SpinForm") {
    SetCaption("Scroll bar under test");
    Move(1500, 1500, 6000, 4500);
    VScroll5.Move(600, 300, 255, 1200);
    VScroll5.SetMin(4096);
    VScroll5.SetMax(1);
    VScroll5.SetValue(1024);
  }

  ui::ScrollBar VScroll5{*this, "VScroll5"};
};

class Win32ScrollBar : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    window = ui::win32::WindowPeer::WindowOf(form.VScroll5);
    ASSERT_NE(window, nullptr);
    bar.OnChange = [this] { events.push_back("change " + std::to_string(bar.Value())); };
    bar.OnScroll = [this] { events.push_back("scroll " + std::to_string(bar.Value())); };
  }

  void TearDown() override { form.Unload(); }

  // What the window would tell its parent.
  void Notify(WORD code) {
    SendMessageW(GetParent(window), WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(window));
  }

  SCROLLINFO Info() const {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window, SB_CTL, &info);
    return info;
  }

  // Where the thumb stands when it is let go (Wine and Windows report the
  // position as the tracking position outside a drag).
  void PlaceThumb(int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window, SB_CTL, &info, FALSE);
  }

  ui::win32::Win32Backend backend;
  SpinForm form;
  ui::ScrollBar& bar = form.VScroll5;
  HWND window = nullptr;
  std::vector<std::string> events;
};

TEST_F(Win32ScrollBar, IsAVerticalScrollBarWithMinAtTheTop) {
  wchar_t className[32] = {};
  GetClassNameW(window, className, 32);
  EXPECT_EQ(CompareStringOrdinal(className, -1, L"ScrollBar", -1, TRUE), CSTR_EQUAL);
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & SBS_VERT);
  SCROLLINFO info = Info();
  EXPECT_EQ(info.nMin, 0);
  EXPECT_EQ(info.nMax, 4095);
  EXPECT_EQ(info.nPos, 4096 - 1024);

  bar.SetValue(4000);
  EXPECT_EQ(Info().nPos, 96);
  bar.SetMin(5000);
  info = Info();
  EXPECT_EQ(info.nMax, 4999);
  EXPECT_EQ(info.nPos, 1000);
}

TEST_F(Win32ScrollBar, NotificationsToTheParentMoveTheControlAndTheThumb) {
  bar.SetLargeChange(100);
  struct Step {
    WORD code;
    std::int64_t value;
  };
  const std::vector<Step> steps = {{SB_LINEUP, 1025},   {SB_LINEDOWN, 1024}, {SB_LINEDOWN, 1023},
                                   {SB_PAGEUP, 1123},   {SB_PAGEDOWN, 1023}, {SB_TOP, 4096},
                                   {SB_BOTTOM, 1},      {SB_ENDSCROLL, 1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.code);
    Notify(step.code);
    EXPECT_EQ(bar.Value(), step.value);
    EXPECT_EQ(Info().nPos, 4096 - step.value);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"change 1025", "change 1024", "change 1023", "change 1123",
                                              "change 1023", "change 4096", "change 1"}));
  events.clear();
  Notify(SB_LINEDOWN);  // already at the bottom
  EXPECT_TRUE(events.empty());
}

TEST_F(Win32ScrollBar, ClickingTheArrowsMovesTheSpinUpAndDown) {
  RECT client{};
  GetClientRect(window, &client);
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  // The window follows the button until it is released; the release waits in
  // the queue for its loop.
  const auto click = [&](int y) {
    const LPARAM at = MAKELPARAM(client.right / 2, y);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  };
  click(arrow / 2);
  EXPECT_EQ(bar.Value(), 1025);
  click(client.bottom - arrow / 2);
  click(client.bottom - arrow / 2);
  EXPECT_EQ(bar.Value(), 1023);
  EXPECT_EQ(events, (std::vector<std::string>{"change 1025", "change 1024", "change 1023"}));
}

TEST_F(Win32ScrollBar, TheUpArrowKeyRaisesTheSpin) {
  SendMessageW(window, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(bar.Value(), 1025);
  SendMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(bar.Value(), 1023);
  EXPECT_EQ(Info().nPos, 4096 - 1023);
}

TEST_F(Win32ScrollBar, DraggingTheThumbScrollsAndChangesWhenLetGo) {
  PlaceThumb(4096 - 2000);
  Notify(SB_THUMBTRACK);
  PlaceThumb(4096 - 3000);
  Notify(SB_THUMBTRACK);
  Notify(SB_THUMBPOSITION);
  Notify(SB_ENDSCROLL);
  EXPECT_EQ(bar.Value(), 3000);
  EXPECT_EQ(Info().nPos, 4096 - 3000);
  EXPECT_EQ(events, (std::vector<std::string>{"scroll 2000", "scroll 3000", "change 3000"}));
}

TEST_F(Win32ScrollBar, ARangeWiderThanThirtyTwoBitsReachesBothEnds) {
  constexpr std::int64_t kTop = std::int64_t{1} << 40;
  bar.SetMin(kTop);
  bar.SetValue(kTop / 2);
  SCROLLINFO info = Info();
  EXPECT_GT(info.nMax, INT_MAX / 2);
  EXPECT_NEAR(info.nPos, info.nMax / 2, 1);

  PlaceThumb(info.nMax);
  Notify(SB_THUMBPOSITION);
  EXPECT_EQ(bar.Value(), 1);
  PlaceThumb(0);
  Notify(SB_THUMBPOSITION);
  EXPECT_EQ(bar.Value(), kTop);
  // One step from the top is one unit of positions below it, and an arrow
  // moves the control by its own step, however coarse the positions.
  PlaceThumb(1);
  Notify(SB_THUMBPOSITION);
  const std::int64_t unit = kTop - bar.Value();
  EXPECT_GT(unit, 0);
  EXPECT_LE(unit, kTop / INT_MAX + 1);
  Notify(SB_LINEUP);
  EXPECT_EQ(bar.Value(), kTop - unit + 1);
  EXPECT_EQ(Info().nPos, 0);
}

TEST_F(Win32ScrollBar, MemorySizesBeyondSixteenBitsMapOneToOne) {
  bar.SetMin(200000);
  bar.SetValue(150000);
  const SCROLLINFO info = Info();
  EXPECT_EQ(info.nMax, 199999);
  EXPECT_EQ(info.nPos, 50000);
  Notify(SB_LINEUP);
  EXPECT_EQ(bar.Value(), 150001);
  EXPECT_EQ(Info().nPos, 49999);
}

}  // namespace
