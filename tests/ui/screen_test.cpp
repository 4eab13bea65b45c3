// What the kit offers beyond single controls, on the headless backend: the
// hourglass over the program, the monitors of the desktop, window styles,
// mouse pointers and the program's icon.
#include <gtest/gtest.h>

#include "ui/app.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

using ui::headless::HeadlessBackend;

// Each test builds its own headless backend, and the tests read what the ui calls did from it, so
// sync counts and scripted fields start fresh in every test.
class ScreenTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
};

TEST_F(ScreenTest, NestedBusyStepsShowTheHourglassOnceUntilTheOutermostEnds) {
  EXPECT_FALSE(ui::BusyCursor::Shown());
  {
    // Two nested busy steps: the inner one ending must not hide the hourglass while the outer one
    // still runs.
    ui::BusyCursor outer;
    {
      ui::BusyCursor inner;
      EXPECT_TRUE(backend.BusyCursorShown());
    }
    EXPECT_TRUE(backend.BusyCursorShown()) << "the outer step still runs";
    EXPECT_TRUE(ui::BusyCursor::Shown());
  }
  EXPECT_FALSE(backend.BusyCursorShown());
  EXPECT_FALSE(ui::BusyCursor::Shown());
  // One period in all, because the hourglass stayed up from the outer step's start to its end and
  // was never shown a second time.
  EXPECT_EQ(backend.BusyCursorPeriods(), 1);
}

TEST_F(ScreenTest, WithoutScriptedMonitorsTheScreenIsTheOnePrimaryMonitor) {
  backend.screenWidthPixels = 1024;
  backend.screenHeightPixels = 768;
  const std::vector<ui::Monitor> monitors = ui::Monitors();
  ASSERT_EQ(monitors.size(), 1u);
  EXPECT_TRUE(monitors[0].primary);
  // Without scripted monitors, the one monitor is the screen at 15 twips per pixel: 1024 × 768
  // pixels give 15360 × 11520 twips, and its work area is the whole of it.
  EXPECT_EQ(monitors[0].bounds, (ui::TwipsRect{0, 0, 1024 * 15, 768 * 15}));
  EXPECT_EQ(monitors[0].workArea, monitors[0].bounds);
}

TEST_F(ScreenTest, ScriptedMonitorsComeBackAsGiven) {
  // Fields are bounds, work area and the primary flag; the primary's work area is 600 twips
  // shorter than its bounds, and the second monitor lies left of it at negative x.
  const ui::Monitor primary{{0, 0, 19200, 14400}, {0, 0, 19200, 13800}, true};
  const ui::Monitor left{{-15000, 0, 0, 12000}, {-15000, 0, 0, 12000}, false};
  backend.monitors = {primary, left};
  // Both monitors come back unchanged and in the order they were scripted.
  EXPECT_EQ(ui::Monitors(), (std::vector<ui::Monitor>{primary, left}));
}

class StyledForm : public ui::Form {
 public:
  StyledForm() : ui::Form("StyledForm") {}
  ui::Label Label1{*this, "Label1"};
  ui::CommandButton Command1{*this, "Command1"};
};

TEST_F(ScreenTest, AFormStartsAsAnOrdinaryMainWindowAndTellsItsWindowOfANewStyle) {
  StyledForm form;
  form.Load();
  const ui::WindowStyle ordinary = form.Style();
  EXPECT_EQ(ordinary.border, ui::BorderStyle::Sizable);
  EXPECT_TRUE(ordinary.controlBox && ordinary.minButton && ordinary.maxButton && ordinary.showInTaskbar &&
              ordinary.moveable && ordinary.activateOnShow);

  // The count is taken after Load, so only the two SetStyle calls below are measured.
  const int before = backend.SyncCount(form, ui::Prop::Style);
  form.SetStyle(ordinary);  // nothing changes
  // Fields not named here keep the defaults that WindowStyle gives them.
  form.SetStyle({.border = ui::BorderStyle::FixedDialog, .controlBox = false, .moveable = false});
  EXPECT_EQ(backend.SyncCount(form, ui::Prop::Style), before + 1);
  EXPECT_FALSE(form.Style().moveable);
}

TEST_F(ScreenTest, PointerAndDefaultChangesReachTheWindowOnce) {
  StyledForm form;
  form.Load();
  form.Label1.SetMousePointer(ui::MousePointer::Hand);
  form.Label1.SetMousePointer(ui::MousePointer::Hand);
  form.Command1.SetDefault(true);
  form.Command1.SetDefault(true);
  EXPECT_EQ(form.Label1.MousePointer(), ui::MousePointer::Hand);
  EXPECT_EQ(form.MousePointer(), ui::MousePointer::Default);
  // The same pointer set twice reaches the window once, and only the label's pointer changes, not
  // the form's.
  EXPECT_EQ(backend.SyncCount(form.Label1, ui::Prop::Pointer), 1);
  // Setting Default reaches the button's window as a style change, once for the two equal calls.
  EXPECT_EQ(backend.SyncCount(form.Command1, ui::Prop::Style), 1);
}

TEST_F(ScreenTest, TheProgramIconIsDrawnOverTheBackgroundItIsGiven) {
  // The corner pixel shows the background that was passed in, and the centre pixel shows the
  // icon's own colour.
  const ui::Canvas icon = backend.ProgramIcon(32, ui::Rgb(1, 2, 3));
  ASSERT_EQ(icon.Width(), 32);
  EXPECT_EQ(icon.GetPixel(0, 0), ui::Rgb(1, 2, 3));
  EXPECT_EQ(icon.GetPixel(16, 16), backend.programIconColor);
}

}  // namespace
