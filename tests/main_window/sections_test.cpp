// The section column switches the page area between the performance page and
// the options page, whose tab strip switches between its two groups.
#include <gtest/gtest.h>

#include "tests/main_window/fixture.h"

namespace {

using Form5SectionsTest = Form5Fixture;

// Presses and releases the left button on the top-left corner of the tab's caption rectangle. Tabs
// are numbered from 1, as the strip checks below show: a strip whose TabUBound is 2 has captions
// at 1 and 2.
void ClickTab(controls::TarvelTab& strip, int tab) {
  const controls::TarvelTab::Rect caption = strip.Pieces(tab)->caption;
  strip.RaiseMouseDown(ui::MouseButton::Left, 0, caption.left, caption.top);
  strip.RaiseMouseUp(ui::MouseButton::Left, 0, caption.left, caption.top);
}

TEST_F(Form5SectionsTest, TheOptionsButtonShowsTheFirstTabAndTheStripSwitchesGroups) {
  app::Form5& f = Start();
  // ASSERT rather than EXPECT, so the caption reads below never ask for a tab the strip does not
  // have.
  ASSERT_EQ(f.Options.TarvelTab4.TabUBound(), 2);
  EXPECT_EQ(f.Options.TarvelTab4.TabCaption(1), "Options1");
  EXPECT_EQ(f.Options.TarvelTab4.TabCaption(2), "Options2");
  EXPECT_TRUE(f.Frame1[0].Visible());
  EXPECT_FALSE(f.Options.Frame2.Visible());

  f.Options.OptimizerTab.Text2[3].SetText("typed but not taken");
  // Button 6 is the options button: the section table below maps it to the options page, not to
  // any Frame1 index.
  backend.Click(f.ButtonsLbl[6]);
  EXPECT_TRUE(f.Options.Frame2.Visible());
  EXPECT_FALSE(f.Frame1[0].Visible());
  EXPECT_EQ(f.Options.TarvelTab4.ActiveTab(), 1);
  EXPECT_TRUE(f.Options.Frame3.Visible());
  EXPECT_FALSE(f.Options.OptimizerTab.Frame4.Visible());
  EXPECT_EQ(f.Options.OptimizerTab.Text2[3].Text(), std::to_string(f.Options.OptimizerTab.VScroll4.Value())) << "the boxes show the stored values again";
  // The marker sits 50 below the top of the active button and touches its right edge (Left +
  // Width).
  EXPECT_EQ(f.Image3.Top(), f.ButtonsLbl[6].Top() + 50);
  EXPECT_EQ(f.Image3.Left(), f.ButtonsLbl[6].Left() + f.ButtonsLbl[6].Width());

  // Tab 2 swaps Frame3 for the optimizer group's Frame4.
  ClickTab(f.Options.TarvelTab4, 2);
  EXPECT_FALSE(f.Options.Frame3.Visible());
  EXPECT_TRUE(f.Options.OptimizerTab.Frame4.Visible());

  // Leaving and coming back starts on the first tab again.
  backend.Click(f.ButtonsLbl[0]);
  // Button 0 brings back performance page Frame1[0] and hides the options frame.
  EXPECT_TRUE(f.Frame1[0].Visible());
  EXPECT_FALSE(f.Options.Frame2.Visible());
  EXPECT_EQ(f.Image3.Top(), f.ButtonsLbl[0].Top() + 50);
  backend.Click(f.ButtonsLbl[6]);
  // Opening the options again shows tab 1's Frame3, even though tab 2 was active when the page was
  // left.
  EXPECT_TRUE(f.Options.Frame3.Visible());
  EXPECT_FALSE(f.Options.OptimizerTab.Frame4.Visible());
}

// The pages own their refresh timers: leaving a page stops its timer.
TEST_F(Form5SectionsTest, ASectionSwitchStopsTheDriveAndProcessTimers) {
  // Button 1 starts Timer2 (drive page) and button 2 starts Timer4 (task manager). The ASSERTs
  // make sure each timer really runs before the switch that should stop it.
  app::Form5& f = Start();
  backend.Click(f.ButtonsLbl[1]);
  ASSERT_TRUE(f.Timer2.Enabled());
  backend.Click(f.ButtonsLbl[6]);
  EXPECT_FALSE(f.Timer2.Enabled());
  backend.Click(f.ButtonsLbl[2]);
  ASSERT_TRUE(f.Timer4.Enabled());
  backend.Click(f.ButtonsLbl[6]);
  EXPECT_FALSE(f.Timer4.Enabled());
  // The call count is taken before the switch, so the check sees only the DoEvents calls that the
  // switch itself made.
  const int ticks = backend.DoEventsCalls();
  backend.Click(f.ButtonsLbl[0]);
  EXPECT_GT(backend.DoEventsCalls(), ticks) << "pending messages run after the switch";
}

}  // namespace

namespace {

// Each button shows its own page and no other; the marker moves beside it.
constexpr int kOptionsPage = -1;
// One row of the section table: the button pressed and the page it must show alone.
struct SectionCase {
  int button;
  int page;  // the Frame1 index, or kOptionsPage
};

// Runs the same test once for each SectionCase listed in INSTANTIATE_TEST_SUITE_P.
class Form5SectionTableTest : public Form5Fixture, public testing::WithParamInterface<SectionCase> {};

TEST_P(Form5SectionTableTest, TheButtonShowsItsPageAloneWithTheMarkerBesideIt) {
  app::Form5& f = Start();
  const SectionCase c = GetParam();
  // From the drive page and from the task manager, whose timers run.
  backend.Click(f.ButtonsLbl[1]);
  // Timer2 was running on the drive page, so after this click it stays enabled only when c.button
  // is 1.
  backend.Click(f.ButtonsLbl[c.button]);
  EXPECT_EQ(f.Timer2.Enabled(), c.button == 1) << "only the drive section keeps its refresh";
  // The task manager page is now shown, so Timer4 runs before the second switch.
  backend.Click(f.ButtonsLbl[2]);
  backend.Click(f.ButtonsLbl[c.button]);
  // Every Frame1 page is visible exactly when its index equals c.page. For the options case (page
  // -1) no index matches, so all of them must be hidden.
  f.Frame1.ForEach([&](ui::Frame& page) { EXPECT_EQ(page.Visible(), page.Index() == c.page) << page.Index(); });
  EXPECT_EQ(f.Options.Frame2.Visible(), c.page == kOptionsPage);
  EXPECT_EQ(f.Image3.Left(), f.ButtonsLbl[c.button].Left() + f.ButtonsLbl[c.button].Width());
  EXPECT_EQ(f.Image3.Top(), f.ButtonsLbl[c.button].Top() + 50);
  // Timer4 is checked after leaving the task manager: it is on again only for button 2 or 10.
  EXPECT_EQ(f.Timer4.Enabled(), c.button == 2 || c.button == 10)
      << "only the task manager and the connections start their list's refresh";
}

// Buttons and pages do not share numbers. For example, button 11 shows Frame1[6], button 10 shows
// Frame1[8], and button 6 shows the options frame instead of a Frame1 page.
INSTANTIATE_TEST_SUITE_P(EveryButton, Form5SectionTableTest,
                         testing::Values(SectionCase{0, 0}, SectionCase{11, 6}, SectionCase{1, 1}, SectionCase{2, 2},
                                         SectionCase{10, 8}, SectionCase{9, 7}, SectionCase{7, 5}, SectionCase{8, 4},
                                         SectionCase{3, 3}, SectionCase{6, kOptionsPage}));

// The services list is filled and showing first, so the switch to the task manager has a full list
// to hide and an empty one to fill.
TEST_F(Form5SectionsTest, APageEmptiesAndFillsItsListsOffTheScreen) {
  machine.services.Add("Alpha", "Alpha Service");
  machine.processes.Add(4, "System");
  machine.processes.Add(100, "alpha.exe", 4, "C:\\alpha.exe");
  app::Form5& f = Start();
  backend.Click(f.ButtonsLbl[static_cast<int>(app::Section::Services)]);
  ASSERT_GT(f.Services.ListView4.RowCount(), 0);
  ASSERT_TRUE(f.Services.ListView4.IsShowing());
  // Clears earlier repaints, so the counts below cover only the switch.
  backend.ClearRepaintedRows();
  backend.Click(f.ButtonsLbl[static_cast<int>(app::Section::TaskManager)]);
  EXPECT_GT(f.TaskManager.ListView1.RowCount(), 0);
  EXPECT_TRUE(f.TaskManager.ListView1.IsShowing());
  // Zero on-screen repaints means the process list was filled while hidden and then shown once.
  EXPECT_EQ(backend.RepaintsOnScreen(f.TaskManager.ListView1), 0) << "the process list is shown once, filled";
  EXPECT_EQ(backend.RepaintsOnScreen(f.Services.ListView4), 0) << "the services list empties out of sight";
}

TEST_F(Form5SectionsTest, TheLockButtonAndTheStartupViewsLeaveTheMarkerWhereItIs) {
  app::Form5& f = Start();
  // Button 7 shows Frame1[5]. The marker's position beside it is taken as the reference.
  backend.Click(f.ButtonsLbl[7]);
  const int markerTop = f.Image3.Top();
  for (int view : {700, 701}) {
    // Views 700 and 701 keep Frame1[5] showing and must not move the marker.
    f.ShowSection(view);
    EXPECT_TRUE(f.Frame1[5].Visible()) << view;
    EXPECT_EQ(f.Image3.Top(), markerTop) << view;
  }
  backend.Click(f.ButtonsLbl[0]);
  // Button 4 is the lock button. Clicked while on the performance page, it leaves Frame1[0]
  // showing and the marker beside button 0.
  backend.Click(f.ButtonsLbl[4]);
  EXPECT_TRUE(f.Frame1[0].Visible()) << "the lock button shows no page";
  EXPECT_EQ(f.Image3.Top(), f.ButtonsLbl[0].Top() + 50);
}

TEST_F(Form5SectionsTest, TheButtonsStandInTheirOrderWithTheLockButtonApart) {
  app::Form5& f = Start();
  // Top-to-bottom order of the section buttons. Each one starts 60 below the bottom of the one
  // before it. For example, if button 0 is 300 high, button 11's top is 240 + 300 + 60 = 600.
  const int order[] = {0, 11, 1, 2, 10, 9, 7, 8, 3, 6};
  EXPECT_EQ(f.ButtonsLbl[0].Left(), 180);
  EXPECT_EQ(f.ButtonsLbl[0].Top(), 240);
  for (std::size_t i = 1; i < std::size(order); ++i) {
    const controls::TarvelButton& above = f.ButtonsLbl[order[i - 1]];
    EXPECT_EQ(f.ButtonsLbl[order[i]].Top(), above.Top() + above.Height() + 60) << order[i];
  }
  // The lock button stands apart: its gap below the last button (6) is 180 instead of 60.
  EXPECT_EQ(f.ButtonsLbl[4].Top(), f.ButtonsLbl[6].Top() + f.ButtonsLbl[6].Height() + 180);
  // Button 5 is neither shown nor clickable.
  EXPECT_FALSE(f.ButtonsLbl[5].Visible());
  EXPECT_FALSE(f.ButtonsLbl[5].Enabled());
}

}  // namespace

namespace {

TEST_F(Form5SectionsTest, TheListPagesHaveTheirTabStripsAndTheStartupTabsSwitchItsViews) {
  ShipEnglish();
  app::Form5& f = Start();
  // TabUBound is the highest tab number: the task manager strip has 4 tabs, and the connections
  // and startup strips have 3 each.
  EXPECT_EQ(f.TaskManager.Strip.TabUBound(), 4);
  EXPECT_EQ(f.Connections.Strip.TabUBound(), 3);
  ASSERT_EQ(f.Startup.Strip.TabUBound(), 3);
  EXPECT_EQ(f.Startup.Strip.Width(), f.PageArea().width) << "as wide as the page";
  // With the English file shipped, tab 2's caption comes from the file ("Options-2"), not the
  // built-in "Options2" seen in the first test.
  EXPECT_EQ(f.Options.TarvelTab4.TabCaption(2), "Options-2") << "named by the language file";

  backend.Click(f.ButtonsLbl[7]);
  const int markerTop = f.Image3.Top();
  // Switching startup views through the strip keeps the startup page shown and the marker where
  // button 7 put it.
  ClickTab(f.Startup.Strip, 3);
  EXPECT_TRUE(f.Frame1[5].Visible());
  EXPECT_EQ(f.Image3.Top(), markerTop);
}

}  // namespace
