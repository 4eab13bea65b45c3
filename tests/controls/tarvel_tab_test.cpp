// The tab strip: where its pieces stand, what the mouse does to them, the
// all-tabs popup and how the active tab meets the page.
#include "controls/tarvel_tab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

using controls::TarvelTab;
using Rect = TarvelTab::Rect;
using ui::MouseButton;

// The strip needs a form to belong to; as a member it takes the control name TarvelTab4.
class StripForm : public ui::Form {
 public:
  StripForm() : ui::Form("StripForm") {}
  TarvelTab TarvelTab4{*this, "TarvelTab4"};
};

// The headless text renderer measures 6 x 13 pixels a character, so at 15
// twips a pixel "Options1" is 720 x 195 twips.
class TarvelTabTest : public ::testing::Test {
 protected:
  // Every tab event is logged as text in events, so each test compares the whole ordered list of
  // what the strip raised.
  TarvelTabTest() {
    // 6000 x 1500 twips is 400 x 100 pixels at 15 twips a pixel.
    strip.Move(0, 0, 6000, 1500);
    strip.OnTabClick = [this](int k) { events.push_back("Click " + std::to_string(k)); };
    strip.OnTabDblClick = [this](int k) { events.push_back("DblClick " + std::to_string(k)); };
    strip.OnTabRightClick = [this](int k) { events.push_back("RightClick " + std::to_string(k)); };
    strip.OnTabClose = [this](int k) { events.push_back("TabClose " + std::to_string(k)); };
  }

  // A press and release of `button` at the centre of `rect`.
  void ClickAt(const Rect& rect, MouseButton button = MouseButton::Left) {
    // Aiming at the centre keeps the click on one piece even where neighbouring tabs overlap by 15
    // twips at their edges.
    const int x = rect.left + rect.width / 2;
    const int y = rect.top + rect.height / 2;
    // Press and release land on the same point, so they meet the same tab and count as a click.
    strip.RaiseMouseDown(button, 0, x, y);
    strip.RaiseMouseUp(button, 0, x, y);
  }
  void MoveOver(const Rect& rect) {
    strip.RaiseMouseMove(MouseButton::None, 0, rect.left + rect.width / 2, rect.top + rect.height / 2);
  }
  // Pieces returns a pointer; dereferencing it here assumes tab k exists.
  const TarvelTab::TabPieces& Pieces(int k) { return *strip.Pieces(k); }
  // Positions are given in twips and divided by 15 to reach the image's pixel.
  ui::Color PixelAt(int xTwips, int yTwips) { return strip.Image().GetPixel(xTwips / 15, yTwips / 15); }

  ui::headless::HeadlessBackend backend;
  StripForm form;
  TarvelTab& strip = form.TarvelTab4;
  std::vector<std::string> events;
};

TEST_F(TarvelTabTest, TabsStandSideBySideAndTheActiveOneHigherWithoutAClick) {
  strip.AddTabs({"Options1", "Options2"});
  strip.SetActiveTab(1);
  EXPECT_TRUE(events.empty()) << "setting the active tab raises no click";

  struct Expected {
    int tab;
    Rect leftEdge, caption, middle, rightEdge;
  };
  // The caption is 8 characters at 6 x 15 = 90 twips each, so 720 wide; it starts 90 twips into
  // the middle, which is 90 + 720 + 90 = 900 wide, and the right edge starts at 30 + 900 = 930.
  const Expected table[] = {
      // The active tab stands at the top; its caption is centred in the row.
      {1, {0, 0, 30, 315}, {120, 60, 720, 195}, {30, 0, 900, 315}, {930, 0, 30, 315}},
      // The next starts 15 twips inside the first's right edge, 15 twips lower.
      {2, {945, 15, 30, 315}, {1065, 67, 720, 195}, {975, 15, 900, 315}, {1875, 15, 30, 315}},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.tab);
    EXPECT_EQ(Pieces(e.tab).leftEdge, e.leftEdge);
    EXPECT_EQ(Pieces(e.tab).caption, e.caption);
    EXPECT_EQ(Pieces(e.tab).middle, e.middle);
    EXPECT_EQ(Pieces(e.tab).rightEdge, e.rightEdge);
    EXPECT_FALSE(Pieces(e.tab).closeShown);
  }
  // The page begins at 300, 15 twips above the tabs' 315-twip bottom, and fills the remaining 1500
  // - 300 = 1200 twips.
  EXPECT_EQ(strip.Box(), (Rect{0, 300, 6000, 1200}));

  // Clearing first leaves only the texts redrawn by activating tab 2, and of the captions only the
  // active tab's is bold.
  backend.ClearDrawnTexts();
  strip.SetActiveTab(2);
  EXPECT_EQ(Pieces(2).leftEdge.top, 0) << "lifted by 15 twips";
  EXPECT_EQ(Pieces(1).leftEdge.top, 15);
  for (const auto& text : backend.DrawnTexts()) {
    if (text.text == "Options1" || text.text == "Options2") {
      EXPECT_EQ(text.font.bold, text.text == "Options2") << text.text;
    }
  }
}

TEST_F(TarvelTabTest, IndexesStayWithTheirTabsAndEmptyCaptionsAreNumbered) {
  // Tabs are numbered from 1; an empty strip has an upper bound of 0.
  EXPECT_EQ(strip.TabUBound(), 0);
  EXPECT_EQ(strip.AddTab("one"), 1);
  EXPECT_EQ(strip.AddTab("two"), 2);
  // A tab added without a caption is named from its own index.
  EXPECT_EQ(strip.AddTab(), 3);
  EXPECT_EQ(strip.TabCaption(3), "Tab 3");
  strip.SetTabTag(3, "t");
  EXPECT_EQ(strip.TabTag(3), "t");

  // Removing a tab leaves a hole: the upper bound stays 3, index 2 reads an empty caption, and
  // setting its caption neither stores it nor brings the tab back.
  strip.RemoveTab(2);
  EXPECT_EQ(strip.TabUBound(), 3);
  EXPECT_EQ(strip.TabCaption(2), "");
  EXPECT_EQ(strip.TabCaption(3), "Tab 3") << "the others keep their indexes";
  // Tab 3 overlaps tab 1's 30-twip right edge by 15 twips, just as adjacent tabs do.
  EXPECT_EQ(Pieces(3).leftEdge.left, Pieces(1).rightEdge.left + 15) << "and close up";
  strip.SetTabCaption(2, "ignored");
  EXPECT_FALSE(strip.HasTab(2));

  // After RemoveAllTabs numbering starts again from 1.
  strip.RemoveAllTabs();
  EXPECT_EQ(strip.TabUBound(), 0);
  EXPECT_EQ(strip.AddTab("again"), 1);
}

TEST_F(TarvelTabTest, CloseButtonsWidenTheMiddlesAndAskTheOwner) {
  strip.AddTabs({"Options1", "Options2"});
  // The width is taken before close buttons are on, so the difference is exactly kCloseSize.
  const int narrow = Pieces(1).middle.width;
  strip.SetActiveTab(1);
  strip.SetCloseButton(true);
  EXPECT_EQ(Pieces(1).middle.width, narrow + TarvelTab::kCloseSize);
  ASSERT_TRUE(Pieces(1).closeShown);
  // The 180-twip close box sits 30 twips left of the active tab's right edge at top 60; the
  // inactive tab's sits 15 twips left and 15 lower, at 75.
  EXPECT_EQ(Pieces(1).close, (Rect{Pieces(1).rightEdge.left - 180 - 30, 60, 180, 180}));
  EXPECT_EQ(Pieces(2).close, (Rect{Pieces(2).rightEdge.left - 180 - 15, 75, 180, 180}));

  // Starting true makes the check below fail unless the handler ran and saw the close button
  // hidden during the event.
  bool shownDuringEvent = true;
  strip.OnTabClose = [&](int k) {
    events.push_back("TabClose " + std::to_string(k));
    shownDuringEvent = Pieces(k).closeShown;
  };
  // A click on the close box raises only TabClose; the strip neither removes the tab nor changes
  // the active one, and shows the button again afterwards.
  ClickAt(Pieces(2).close);
  EXPECT_EQ(events, std::vector<std::string>{"TabClose 2"}) << "no click on the tab itself";
  EXPECT_FALSE(shownDuringEvent);
  EXPECT_TRUE(strip.HasTab(2)) << "the tab stays unless the owner removes it";
  EXPECT_TRUE(Pieces(2).closeShown);
  EXPECT_EQ(strip.ActiveTab(), 1);
}

TEST_F(TarvelTabTest, TheMouseClicksRightClicksAndDoubleClicksTabs) {
  strip.AddTabs({"Options1", "Options2"});
  strip.SetActiveTab(1);
  ClickAt(Pieces(2).caption);
  EXPECT_EQ(strip.ActiveTab(), 2);
  EXPECT_EQ(Pieces(2).leftEdge.top, 0);
  // A double click carries no position and reports the active tab, which the click above made tab
  // 2.
  strip.RaiseDblClick();
  ClickAt(Pieces(1).leftEdge, MouseButton::Right);
  // A right click on the empty part of the row reports tab 0, while a left click on the page at
  // 900 twips, below the box top of 300, raises nothing.
  ClickAt(Rect{5000, 100, 10, 10}, MouseButton::Right);  // the empty row
  ClickAt(Rect{3000, 900, 10, 10});                       // the page
  // Pressed on one tab and released on another is no click.
  strip.RaiseMouseDown(MouseButton::Left, 0, Pieces(1).caption.left, Pieces(1).caption.top);
  // The release lands on tab 2 after a press on tab 1, so no Click is logged.
  strip.RaiseMouseUp(MouseButton::Left, 0, Pieces(2).caption.left, Pieces(2).caption.top);
  EXPECT_EQ(events, (std::vector<std::string>{"Click 2", "DblClick 2", "RightClick 1", "RightClick 0"}));
}

TEST_F(TarvelTabTest, AccessibleTextIsTheActiveTabsCaptionWhileThatTabExists) {
  EXPECT_EQ(strip.AccessibleText(), "") << "no tabs";
  strip.AddTabs({"Memory", "Options"});
  EXPECT_EQ(strip.AccessibleText(), "") << "no tab is active yet";
  strip.SetActiveTab(2);
  EXPECT_EQ(strip.AccessibleText(), "Options");
  ClickAt(Pieces(1).caption);
  EXPECT_EQ(strip.AccessibleText(), "Memory") << "a click activates the tab";
  strip.SetTabCaption(1, "RAM");
  EXPECT_EQ(strip.AccessibleText(), "RAM");
  // Removing the active tab leaves no tab active, and the text empties rather than moving to a
  // neighbour.
  strip.RemoveTab(1);
  EXPECT_EQ(strip.AccessibleText(), "") << "the active tab is gone and no other took its place";
}

TEST_F(TarvelTabTest, HoverGivesAnInactiveTabItsHoverLookAndItsTooltip) {
  strip.AddTabs({"Options1", "Options2"});
  strip.SetTabTooltip(2, "the optimizer");
  strip.SetCloseButton(true);
  strip.SetActiveTab(1);

  // Hovering an inactive tab turns on both its hover pictures and its close-button hover, and
  // shows its tooltip.
  MoveOver(Pieces(2).middle);
  EXPECT_EQ(strip.HoveredTab(), 2);
  EXPECT_TRUE(Pieces(2).hoverPictures);
  EXPECT_TRUE(Pieces(2).hoverClose);
  EXPECT_EQ(strip.ToolTipText(), "the optimizer");

  // On the active tab only the close button takes the hover look.
  MoveOver(Pieces(1).middle);
  EXPECT_FALSE(Pieces(2).hoverPictures) << "the previous tab looks normal again";
  EXPECT_FALSE(Pieces(1).hoverPictures) << "the active tab keeps its own look";
  EXPECT_TRUE(Pieces(1).hoverClose);

  MoveOver(Pieces(2).middle);
  // The click activates tab 2, and active tabs never show hover pictures.
  ClickAt(Pieces(2).middle);
  EXPECT_FALSE(Pieces(2).hoverPictures) << "a click gives the normal look back";
}

TEST_F(TarvelTabTest, TheAllTabsPopupListsTheFirstHundredTabsAndChoosesOne) {
  // 101 tabs are added, one more than the popup holds, so tab 101 has no entry.
  for (int k = 1; k <= 101; ++k) strip.AddTab();
  ClickAt(strip.AllTabsLabel());
  ASSERT_EQ(backend.PopupMenus().size(), 1u);
  ASSERT_EQ(backend.PopupMenus()[0].menu, &strip.PM());
  ASSERT_EQ(strip.PM().Items().size(), 100u);
  EXPECT_EQ(strip.PMTabArray(0).Caption(), "Tab 1");
  EXPECT_EQ(strip.PMTabArray(99).Caption(), "Tab 100");
  EXPECT_TRUE(strip.PMTabArray(99).Visible());

  // Entries are numbered from 0, so entry 4 is tab 5; choosing it raises the same Click as the
  // mouse would.
  backend.Choose(strip.PMTabArray(4));
  EXPECT_EQ(strip.ActiveTab(), 5);
  EXPECT_EQ(events, std::vector<std::string>{"Click 5"});

  // Entries built for the 101 tabs stay in the menu; those without a tab are hidden, not removed.
  strip.RemoveAllTabs();
  strip.AddTabs({"a", "b"});
  ClickAt(strip.AllTabsLabel());
  EXPECT_TRUE(strip.PMTabArray(1).Visible());
  EXPECT_FALSE(strip.PMTabArray(2).Visible()) << "entries without a tab are hidden";
}

TEST_F(TarvelTabTest, TheActiveTabOpensOntoThePageAndTheOthersStandBehindItsFrame) {
  strip.AddTabs({"Options1", "Options2"});
  strip.SetActiveTab(1);
  const ui::Color shadow = ui::ResolveColor(0x80000010);
  // The frame line runs along the top of the page box, 300 twips down.
  const int frameRow = strip.Box().top;
  // The active tab breaks the frame line so it opens onto the page, while the inactive tab has the
  // shadow line under it and the page's back colour one pixel row below.
  EXPECT_NE(PixelAt(Pieces(1).caption.left, frameRow), shadow) << "no frame line under the active tab";
  EXPECT_EQ(PixelAt(Pieces(2).caption.left, frameRow), shadow);
  EXPECT_EQ(PixelAt(Pieces(2).caption.left, frameRow + 15), ui::ResolveColor(strip.BackColor()))
      << "an inactive tab does not reach into the page";
}

// The all-tabs arrow is drawn, not a glyph of a symbol font: it lies wholly
// inside the strip, above the page, and points down (wider at its top).
TEST_F(TarvelTabTest, TheAllTabsArrowIsDrawnInsideTheStripAndPointsDown) {
  strip.AddTabs({"Options1"});
  // A colour used nowhere else lets the arrow's pixels be counted apart from the strip's.
  strip.SetAllTabsForeColor(ui::Rgb(200, 0, 0));
  const Rect arrow = strip.AllTabsLabel();
  // The arrow must lie within the strip's width and end above the page box.
  EXPECT_LE(arrow.left + arrow.width, strip.Width());
  EXPECT_GE(arrow.top, 0);
  EXPECT_LE(arrow.top + arrow.height, strip.Box().top);
  // Count the arrow's pixels in each row of its square.
  std::vector<int> widths;
  // Twips become pixels by dividing by 15; rows holding no red are skipped so only the arrow's own
  // rows count.
  for (int y = arrow.top / 15; y < (arrow.top + arrow.height) / 15; ++y) {
    int width = 0;
    for (int x = arrow.left / 15; x < (arrow.left + arrow.width) / 15; ++x)
      width += strip.Image().GetPixel(x, y) == ui::Rgb(200, 0, 0) ? 1 : 0;
    if (width > 0) widths.push_back(width);
  }
  ASSERT_GE(widths.size(), 3u) << "an arrow, not a dot";
  // Sorting the reversed list checks the widths never grow from top to bottom, and the strict
  // comparison rules out a plain rectangle.
  EXPECT_TRUE(std::is_sorted(widths.rbegin(), widths.rend())) << "widest row first";
  EXPECT_GT(widths.front(), widths.back());
}

}  // namespace
