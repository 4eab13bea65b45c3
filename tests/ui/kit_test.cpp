// The form kit's own behaviour on the headless backend.
#include <gtest/gtest.h>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"
#include "ui/menu.h"
#include "ui/timer.h"

namespace {

using ui::headless::HeadlessBackend;

// Each member control takes its parent by reference and a name. Members are built in declaration
// order, so Frame1 exists before the labels placed in it, and FileMenu exists before ExitMenu,
// which hangs under it.
class TestForm : public ui::Form {
 public:
  TestForm() : ui::Form("TestForm") {}
  ui::Frame Frame1{*this, "Frame1"};
  // The indexes 0, 2 and 7 leave gaps. Count is 3, Find(1) gives null, and operator[] takes the
  // index itself, as in Label21[7]. Each element is named with its index, as in "Label21(7)", and
  // has Frame1 as its parent.
  ui::ControlArray<ui::Label> Label21{Frame1, "Label21", {0, 2, 7}};
  // Both timers start enabled, with periods of 1000 and 300, yet they run only while the form is
  // loaded.
  ui::Timer Timer1{*this, "Timer1", 1000, true};
  ui::Timer Timer2{*this, "Timer2", 300, true};
  ui::CheckBox Check1{*this, "Check1"};
  ui::ComboBox Combo1{*this, "Combo1"};
  ui::TextBox Text1{*this, "Text1"};
  ui::MenuItem FileMenu{*this, "file_menu", "File"};
  ui::MenuItem ExitMenu{FileMenu, "exit_menu", "Exit"};
};

class KitTest : public ::testing::Test {
 protected:
  // The backend is declared before the form, so it is built first and destroyed last. The form and
  // its controls therefore live wholly inside the backend's lifetime.
  HeadlessBackend backend;
  TestForm form;
};

TEST_F(KitTest, ControlArraysKeepTheirIndexesAndNames) {
  EXPECT_EQ(form.Label21.Count(), 3u);
  EXPECT_EQ(form.Label21[7].QualifiedName(), "Label21(7)");
  EXPECT_EQ(form.Frame1.QualifiedName(), "Frame1");
  EXPECT_EQ(form.Label21.Find(1), nullptr);
  EXPECT_EQ(&form.Label21[2].Parent(), &form.Frame1);
  EXPECT_EQ(form.Frame1.Children().size(), 3u);
}

// The clock already stands at 5000 when Load runs, so periods count from the load. Timer2 is due
// at 5300, 5600 and 5900 and Timer1 at 6000, so one advance of 1000 delivers all four ticks in
// time order.
TEST_F(KitTest, TimersFireInTimeOrderOnlyWhileLoaded) {
  std::vector<std::string> fired;
  form.Timer1.OnTimer = [&] { fired.push_back("1@" + std::to_string(backend.Now())); };
  form.Timer2.OnTimer = [&] { fired.push_back("2@" + std::to_string(backend.Now())); };
  backend.Advance(5000);
  EXPECT_TRUE(fired.empty()) << "a form that is not loaded has no running timers";

  form.Load();
  backend.Advance(1000);
  EXPECT_EQ(fired, (std::vector<std::string>{"2@5300", "2@5600", "2@5900", "1@6000"}));
}

// Only Timer1 runs here, with its first tick due at 1000.
TEST_F(KitTest, TimerThatDisablesItselfDuringItsTickStartsAFreshPeriodWhenReenabled) {
  form.Timer2.SetEnabled(false);
  int ticks = 0;
  form.Timer1.OnTimer = [&] {
    ++ticks;
    form.Timer1.SetEnabled(false);
    backend.Advance(0);  // nested work while disabled must not re-enter
    form.Timer1.SetEnabled(true);
  };
  form.Load();
  backend.Advance(999);
  EXPECT_EQ(ticks, 0);
  backend.Advance(1);
  EXPECT_EQ(ticks, 1);
  // Re-enabling inside the tick at 1000 starts a whole new period, so the next tick is due at 1000
  // + 1000 = 2000.
  EXPECT_EQ(backend.DueTime(form.Timer1), 2000);

  // This handler disables the timer without re-enabling it. The advance to 6000 gives one tick at
  // 2000 and then nothing, and a DueTime of -1 means no tick is scheduled.
  form.Timer1.OnTimer = [&] { ++ticks; form.Timer1.SetEnabled(false); };
  backend.Advance(5000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(backend.DueTime(form.Timer1), -1);
  form.Timer1.SetInterval(0);
  form.Timer1.SetEnabled(true);
  EXPECT_EQ(backend.DueTime(form.Timer1), -1) << "an interval of 0 stops a timer";
}

// The one scripted answer is used up by the first box. With the script empty, the YesNo box
// answers Yes and the plain box answers Ok. Every box shown is recorded in order with its text,
// title and style.
TEST_F(KitTest, MessageBoxesAreAnsweredFromTheScriptAndRecorded) {
  backend.ScriptAnswer(ui::MsgBoxResult::No);
  EXPECT_EQ(ui::MsgBox("Sure?", ui::mb::YesNo | ui::mb::Question, "Quillon Manager"), ui::MsgBoxResult::No);
  EXPECT_EQ(ui::MsgBox("Again?", ui::mb::YesNo), ui::MsgBoxResult::Yes);
  EXPECT_EQ(ui::MsgBox("Done"), ui::MsgBoxResult::Ok);
  ASSERT_EQ(backend.ShownBoxes().size(), 3u);
  EXPECT_EQ(backend.ShownBoxes()[0].text, "Sure?");
  EXPECT_EQ(backend.ShownBoxes()[0].title, "Quillon Manager");
  EXPECT_EQ(backend.ShownBoxes()[0].style, ui::mb::YesNo | ui::mb::Question);
}

TEST_F(KitTest, ChoosingInCodeRaisesClickLikeTheUserWould) {
  int checkClicks = 0, comboClicks = 0, changes = 0;
  form.Check1.OnClick = [&] { ++checkClicks; };
  form.Combo1.OnClick = [&] { ++comboClicks; };
  form.Text1.OnChange = [&] { ++changes; };
  form.Load();

  // The first SetValue(1) changes the value and raises Click; the repeat changes nothing and
  // raises nothing. The backend's click then toggles 1 to 0 and raises the second Click.
  form.Check1.SetValue(1);
  form.Check1.SetValue(1);
  backend.Click(form.Check1);
  EXPECT_EQ(form.Check1.Value(), 0);
  EXPECT_EQ(checkClicks, 2);

  // AddItem raises no Click. Only the valid SetListIndex does, and it also sets Text to the chosen
  // item.
  form.Combo1.AddItem("0.5");
  form.Combo1.AddItem("1");
  form.Combo1.SetListIndex(1);
  EXPECT_EQ(form.Combo1.Text(), "1");
  form.Combo1.SetListIndex(5);  // out of range: nothing happens
  EXPECT_EQ(form.Combo1.ListIndex(), 1);
  EXPECT_EQ(comboClicks, 1);

  // Setting the key to 0 drops it, so typing "4a2" keeps "42". OnChange runs once per kept key,
  // twice in all.
  form.Text1.OnKeyPress = [](int& key) {
    if (key < '0' || key > '9') key = 0;
  };
  backend.Type(form.Text1, "4a2");
  EXPECT_EQ(form.Text1.Text(), "42");
  EXPECT_EQ(changes, 2);
}

TEST_F(KitTest, SortedComboInsertsIgnoringCase) {
  // Items are placed as they are added, ignoring case. A byte-wise order would have put "Blue" and
  // "None" before "autumn".
  form.Combo1.SetSorted(true);
  for (const char* name : {"winter", "None", "autumn", "Blue"}) form.Combo1.AddItem(name);
  EXPECT_EQ(form.Combo1.Items(), (std::vector<std::string>{"autumn", "Blue", "None", "winter"}));
}

TEST_F(KitTest, UnloadFromInsideAHandlerKeepsTheWindowsUntilTheHandlerReturns) {
  form.Show();
  bool peerAliveAfterUnload = false;
  form.Timer1.OnTimer = [&] {
    // Unload succeeds inside the tick, and even after DoEvents the peers of the form and the label
    // still exist. They are released only once the handler returns, and by then the timer is no
    // longer scheduled.
    EXPECT_TRUE(form.Unload());
    ui::DoEvents();
    peerAliveAfterUnload = form.Label21[7].GetPeer() != nullptr && form.GetPeer() != nullptr;
    form.Label21[7].SetCaption("still safe");  // a late write after unload must not crash
  };
  backend.Advance(1000);
  EXPECT_TRUE(peerAliveAfterUnload);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(form.GetPeer(), nullptr);
  EXPECT_EQ(form.Label21[7].GetPeer(), nullptr);
  EXPECT_EQ(backend.DueTime(form.Timer1), -1);
}

TEST_F(KitTest, QueryUnloadCanCancelAndSeesWhy) {
  std::vector<ui::UnloadMode> modes;
  // The handler cancels only for the close box. CloseBox returns false and the form stays loaded,
  // while EndSession goes through. Both modes are seen in order, and OnUnload runs once.
  form.OnQueryUnload = [&](bool& cancel, ui::UnloadMode mode) {
    modes.push_back(mode);
    cancel = mode == ui::UnloadMode::CloseBox;
  };
  int unloads = 0;
  form.OnUnload = [&] { ++unloads; };
  form.Show();
  EXPECT_FALSE(backend.CloseBox(form));
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_TRUE(backend.EndSession(form));
  EXPECT_EQ(modes, (std::vector<ui::UnloadMode>{ui::UnloadMode::CloseBox, ui::UnloadMode::SessionEnd}));
  EXPECT_EQ(unloads, 1);
}

TEST_F(KitTest, PropertiesReachThePeerOnlyWhenTheyChange) {
  form.Load();
  // Repeating the same caption or the same bounds is not sent again, so each property is synced
  // once.
  form.Label21[0].SetCaption("a");
  form.Label21[0].SetCaption("a");
  form.Label21[0].Move(0, 0, 100, 100);
  form.Label21[0].Move(0, 0, 100, 100);
  EXPECT_EQ(backend.SyncCount(form.Label21[0], ui::Prop::Caption), 1);
  EXPECT_EQ(backend.SyncCount(form.Label21[0], ui::Prop::Bounds), 1);
}

TEST_F(KitTest, MenusAndPendingMessages) {
  int exits = 0;
  form.ExitMenu.OnClick = [&] { ++exits; };
  form.Load();
  // Choose raises the menu item's OnClick. A posted callback runs on the first DoEvents and is
  // gone for the second.
  backend.Choose(form.ExitMenu);
  EXPECT_EQ(exits, 1);
  ASSERT_EQ(form.FileMenu.Items().size(), 1u);

  int posted = 0;
  backend.Post([&] { ++posted; });
  ui::DoEvents();
  ui::DoEvents();
  EXPECT_EQ(posted, 1);
}

// Holds the endpoints, the pen width, the pixels that must turn red and the pixels that must stay
// black on a 10 x 10 canvas.
struct LineCase {
  int x1, y1, x2, y2, width;
  std::vector<std::pair<int, int>> lit;
  std::vector<std::pair<int, int>> dark;
};

class CanvasLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CanvasLineTest, DrawsTheExpectedPixels) {
  HeadlessBackend backend;
  ui::Canvas canvas(10, 10, ui::Rgb(0, 0, 0));
  const LineCase& c = GetParam();
  const ui::Color red = ui::Rgb(255, 0, 0);
  canvas.Line(c.x1, c.y1, c.x2, c.y2, red, c.width);
  for (auto [x, y] : c.lit) EXPECT_EQ(canvas.GetPixel(x, y), red) << x << "," << y;
  for (auto [x, y] : c.dark) EXPECT_EQ(canvas.GetPixel(x, y), ui::Rgb(0, 0, 0)) << x << "," << y;
}

// Both ends of a line are drawn. A line drawn upward covers y 2 to 8 and no further. A width-3
// point at (5,5) fills x and y 4 to 6. A line from x -5 to 20 is clipped to the canvas, and its
// width of 2 covers rows 2 and 3 but not 1 or 4.
INSTANTIATE_TEST_SUITE_P(
    Lines, CanvasLineTest,
    ::testing::Values(
        LineCase{0, 9, 9, 9, 1, {{0, 9}, {5, 9}, {9, 9}}, {{0, 8}}},              // horizontal, both ends
        LineCase{2, 8, 2, 2, 1, {{2, 8}, {2, 5}, {2, 2}}, {{2, 1}, {2, 9}}},      // upward vertical
        LineCase{0, 0, 9, 9, 1, {{0, 0}, {4, 4}, {9, 9}}, {{1, 0}, {0, 1}}},      // diagonal
        LineCase{5, 5, 5, 5, 3, {{4, 4}, {6, 6}, {5, 5}}, {{3, 5}, {7, 5}}},      // wide point: a 3x3 square
        LineCase{-5, 2, 20, 2, 2, {{0, 2}, {9, 3}}, {{0, 1}, {9, 4}}}));          // clipped, 2 wide

TEST(CanvasTest, ResizeKeepsTheTopLeftAndFillsTheRest) {
  HeadlessBackend backend;
  ui::Canvas canvas(2, 2, ui::Rgb(1, 2, 3));
  canvas.SetPixel(1, 1, ui::Rgb(9, 9, 9));
  // Shrinking to 3 x 1 keeps the top-left pixels in the old fill and drops the pixel set at (1,1).
  // The new column 2 is filled with the given colour.
  canvas.Resize(3, 1, ui::Rgb(7, 7, 7));
  EXPECT_EQ(canvas.GetPixel(1, 0), ui::Rgb(1, 2, 3));
  EXPECT_EQ(canvas.GetPixel(2, 0), ui::Rgb(7, 7, 7));
  // The rectangle starts off the canvas and is clipped. It covers column 0 but leaves column 2
  // alone, and kButtonFace resolves to 240, 240, 240.
  canvas.FillRect(-1, -1, 2, 5, ui::kButtonFace);
  EXPECT_EQ(canvas.GetPixel(0, 0), ui::Rgb(240, 240, 240)) << "system colours are looked up";
  EXPECT_EQ(canvas.GetPixel(2, 0), ui::Rgb(7, 7, 7));
}

TEST(CanvasControlTest, APictureBoxMakesItsImageOnlyWhenSomethingDrawsAndKeepsItSized) {
  HeadlessBackend backend;
  ui::Form form("PictureForm");
  ui::PictureBox holder(form, "Holder");
  ui::Label inside(holder, "Inside");
  holder.SetBorder(false);
  // Move works at 15 units per pixel here: 1500 x 900 gives 100 x 60, and 3000 gives 200.
  holder.Move(0, 0, 1500, 900);  // 100 x 60 pixels at 96 DPI
  holder.SetBackColor(ui::Rgb(10, 20, 30));
  // Reads go through a const reference, which returns the image without making it. The non-const
  // Image() used for SetPixel is what creates it, in the back colour and at the box's size.
  const ui::PictureBox& shown = holder;
  EXPECT_EQ(shown.Image().Width(), 0) << "a box that only holds controls keeps no pixels";

  holder.Image().SetPixel(3, 4, ui::Rgb(1, 1, 1));
  EXPECT_EQ(shown.Image().Width(), 100);
  EXPECT_EQ(shown.Image().Height(), 60);
  EXPECT_EQ(shown.Image().GetPixel(0, 0), ui::Rgb(10, 20, 30)) << "made in the back colour";
  holder.Move(0, 0, 3000, 900);
  EXPECT_EQ(shown.Image().Width(), 200) << "once made, the image follows the size";
  EXPECT_EQ(shown.Image().GetPixel(3, 4), ui::Rgb(1, 1, 1));
  // Cls refills the whole image with the back colour, wiping the drawn pixel.
  holder.Cls();
  EXPECT_EQ(shown.Image().GetPixel(3, 4), ui::Rgb(10, 20, 30));
}

TEST(DeferredWindowsTest, WhatAHiddenFrameHoldsGetsItsWindowsWhenTheFrameIsFirstShown) {
  HeadlessBackend backend;
  ui::Form form("PagesForm");
  ui::Frame shownPage(form, "ShownPage");
  ui::Label hiddenLabel(shownPage, "HiddenLabel");
  ui::Frame laterPage(form, "LaterPage");
  ui::Frame inner(laterPage, "Inner");
  ui::Label deep(inner, "Deep");
  // Only the hidden frame's contents wait. A hidden label on a shown frame gets its peer at Load,
  // and so does the hidden frame itself. Inner and Deep get theirs only when LaterPage is first
  // made visible.
  hiddenLabel.SetVisible(false);
  laterPage.SetVisible(false);
  form.Load();
  EXPECT_NE(shownPage.GetPeer(), nullptr);
  EXPECT_NE(hiddenLabel.GetPeer(), nullptr) << "a hidden control on a visible page keeps its place among its siblings";
  EXPECT_NE(laterPage.GetPeer(), nullptr);
  EXPECT_EQ(inner.GetPeer(), nullptr);
  EXPECT_EQ(deep.GetPeer(), nullptr);

  laterPage.SetVisible(true);
  EXPECT_NE(inner.GetPeer(), nullptr);
  EXPECT_NE(deep.GetPeer(), nullptr);
}

}  // namespace
