// The section column switches the page area between the performance page and
// the options page, whose tab strip switches between its two groups.
#include <gtest/gtest.h>

#include "tests/main_window/fixture.h"

namespace {

using Form5SectionsTest = Form5Fixture;

void ClickTab(controls::TarvelTab& strip, int tab) {
  const controls::TarvelTab::Rect caption = strip.Pieces(tab)->caption;
  strip.RaiseMouseDown(ui::MouseButton::Left, 0, caption.left, caption.top);
  strip.RaiseMouseUp(ui::MouseButton::Left, 0, caption.left, caption.top);
}

TEST_F(Form5SectionsTest, TheOptionsButtonShowsTheFirstTabAndTheStripSwitchesGroups) {
  app::Form5& f = Start();
  ASSERT_EQ(f.Options.TarvelTab4.TabUBound(), 2);
  EXPECT_EQ(f.Options.TarvelTab4.TabCaption(1), "Options1");
  EXPECT_EQ(f.Options.TarvelTab4.TabCaption(2), "Options2");
  EXPECT_TRUE(f.Frame1[0].Visible());
  EXPECT_FALSE(f.Options.Frame2.Visible());

  f.Options.OptimizerTab.Text2[3].SetText("typed but not taken");
  backend.Click(f.ButtonsLbl[6]);
  EXPECT_TRUE(f.Options.Frame2.Visible());
  EXPECT_FALSE(f.Frame1[0].Visible());
  EXPECT_EQ(f.Options.TarvelTab4.ActiveTab(), 1);
  EXPECT_TRUE(f.Options.Frame3.Visible());
  EXPECT_FALSE(f.Options.OptimizerTab.Frame4.Visible());
  EXPECT_EQ(f.Options.OptimizerTab.Text2[3].Text(), std::to_string(f.Options.OptimizerTab.VScroll4.Value())) << "the boxes show the stored values again";
  EXPECT_EQ(f.Image3.Top(), f.ButtonsLbl[6].Top() + 50);
  EXPECT_EQ(f.Image3.Left(), f.ButtonsLbl[6].Left() + f.ButtonsLbl[6].Width());

  ClickTab(f.Options.TarvelTab4, 2);
  EXPECT_FALSE(f.Options.Frame3.Visible());
  EXPECT_TRUE(f.Options.OptimizerTab.Frame4.Visible());

  // Leaving and coming back starts on the first tab again.
  backend.Click(f.ButtonsLbl[0]);
  EXPECT_TRUE(f.Frame1[0].Visible());
  EXPECT_FALSE(f.Options.Frame2.Visible());
  EXPECT_EQ(f.Image3.Top(), f.ButtonsLbl[0].Top() + 50);
  backend.Click(f.ButtonsLbl[6]);
  EXPECT_TRUE(f.Options.Frame3.Visible());
  EXPECT_FALSE(f.Options.OptimizerTab.Frame4.Visible());
}

TEST_F(Form5SectionsTest, ASectionSwitchStopsTheDriveAndProcessTimers) {
  app::Form5& f = Start();
  f.Timer2.SetEnabled(true);
  f.Timer4.SetEnabled(true);
  backend.Click(f.ButtonsLbl[6]);
  EXPECT_FALSE(f.Timer2.Enabled());
  EXPECT_FALSE(f.Timer4.Enabled());
  const int ticks = backend.DoEventsCalls();
  backend.Click(f.ButtonsLbl[0]);
  EXPECT_GT(backend.DoEventsCalls(), ticks) << "pending messages run after the switch";
}

}  // namespace
