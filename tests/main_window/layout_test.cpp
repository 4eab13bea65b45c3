// The window's two layouts: the page area and the performance page follow
// the window state, and the history buffers keep their samples.
#include <gtest/gtest.h>

#include "tests/main_window/fixture.h"

namespace {

using Form5LayoutTest = Form5Fixture;

// The window as the system reports it once the user maximized it.
void Maximize(app::Form5& form, int width, int height) {
  // The position and size are reported before the state. Left and top are negative, as for a
  // maximized window.
  form.ReportMoved(-120, -120, width, height);
  form.ReportWindowState(ui::WindowState::Maximized);
}

void ExpectGraphs(const monitor::PerformancePage& page, int pageWidth, monitor::GraphGeometry graph) {
  // Indexes into Picture2 in screen order. Picture2[0] is the CPU graph, whose scale is checked
  // below.
  const int pictures[] = {0, 3, 1, 2};  // top to bottom
  for (std::size_t row = 0; row < 4; ++row) {
    const ui::PictureBox& picture = page.Picture2[pictures[row]];
    EXPECT_EQ(picture.Width(), graph.width) << row;
    EXPECT_EQ(picture.Height(), graph.height) << row;
    // Every graph's right edge sits 240 twips inside the page's right edge.
    EXPECT_EQ(picture.Left() + picture.Width(), pageWidth - 240) << row;
    if (row > 0) {
      const ui::PictureBox& above = page.Picture2[pictures[row - 1]];
      // Each graph starts graph.gap twips below the bottom of the graph above it.
      EXPECT_EQ(picture.Top(), above.Top() + above.Height() + graph.gap) << row;
    }
  }
  // The CPU scale stands 40 twips left of its graph; every bar ends 240
  // twips before it.
  EXPECT_EQ(page.Label21[7].Left() + page.Label21[7].Width(), page.Picture2[0].Left() - 40);
  for (int bar : {1, 2, 5}) {
    EXPECT_EQ(page.vkBar1[bar].Left() + page.vkBar1[bar].Width(), page.Label21[7].Left() - 240) << bar;
  }
}

TEST_F(Form5LayoutTest, TheNormalLayoutHasTheFixedPageAndItsGraphs) {
  app::Form5& f = Start();
  EXPECT_EQ(f.AppliedLayout(), app::Layout::Normal);
  // The third field is false here and true in the maximized layout below.
  EXPECT_EQ(f.PageArea(), (pages::PageLayout{7440, 6180, false}));
  EXPECT_EQ(f.Picture1.Width(), 7440);
  EXPECT_EQ(f.Picture1.Height(), 6060);
  // The window is the picture's left plus 7440 plus a 240-twip margin wide. Its height adds 1260
  // twips below the 6060-twip picture.
  EXPECT_EQ(f.Width(), f.Picture1.Left() + 7440 + 240);
  EXPECT_EQ(f.Height(), f.Picture1.Top() + 6060 + 1260);
  ExpectGraphs(f.Performance, 7440, {2000, 800, 560});
  // Label8 sits 640 twips above the page area's bottom, at 6180 - 640 = 5540.
  EXPECT_EQ(f.Performance.Label8.Top(), 6180 - 640);
}

struct MaximizedCase {
  int windowWidth, windowHeight;
  int pageWidth, pageHeight;
  monitor::GraphGeometry graph;  // G = 45 % of the width, K = height / 8, V = (height - 1000) / 10
};

class Form5MaximizedTest : public Form5Fixture, public testing::WithParamInterface<MaximizedCase> {};

TEST_P(Form5MaximizedTest, TheMaximizedLayoutGrowsThePageAndItsGraphs) {
  app::Form5& f = Start();
  const MaximizedCase c = GetParam();
  Maximize(f, c.windowWidth, c.windowHeight);
  EXPECT_EQ(f.AppliedLayout(), app::Layout::Maximized);
  EXPECT_EQ(f.PageArea(), (pages::PageLayout{c.pageWidth, c.pageHeight, true}));
  EXPECT_EQ(f.Picture1.Width(), c.pageWidth);
  // For the first screen, 16100 x 45 % = 7245 and (12180 - 1000) / 10 = 1118. In both cases the
  // page is 3100 twips narrower than the window.
  ExpectGraphs(f.Performance, c.pageWidth, c.graph);
  EXPECT_EQ(f.Performance.Label8.Top(), c.pageHeight - 640);
  // The options page takes the same area, its group centred.
  EXPECT_EQ(f.Options.Frame2.Width(), c.pageWidth);
  // The group is centred: twice its left plus its width equals the page width.
  EXPECT_EQ(f.Options.Frame3.Left() * 2 + f.Options.Frame3.Width(), c.pageWidth);
}

// Page height = window height - 5.5 x 240 (the first button's top); 12180 / 8 =
// 1522.5 rounds to the even 1522.
INSTANTIATE_TEST_SUITE_P(TwoScreens, Form5MaximizedTest,
                         testing::Values(MaximizedCase{19200, 13500, 16100, 12180, {7245, 1522, 1118}},
                                         MaximizedCase{28800, 16200, 25700, 14880, {11565, 1860, 1388}}));

TEST_F(Form5LayoutTest, RestoringTheWindowBringsBackTheNormalSize) {
  app::Form5& f = Start();
  // Sizes taken before maximizing must come back exactly on restore.
  const int width = f.Width(), height = f.Height();
  Maximize(f, 19200, 13500);
  f.ReportWindowState(ui::WindowState::Normal);
  EXPECT_EQ(f.AppliedLayout(), app::Layout::Normal);
  EXPECT_EQ(f.Width(), width);
  EXPECT_EQ(f.Height(), height);
  ExpectGraphs(f.Performance, 7440, {2000, 800, 560});
}

TEST_F(Form5LayoutTest, TheBuffersFollowTheGraphsAndKeepTheNewestSamples) {
  SetMemoryMB(8192, 3000);
  app::Form5& f = Start();
  // Last() is the buffer's highest index, which depends on the graph width, as HistoryLast(7245)
  // shows below.
  const int normalLast = f.Histories.MemoryHistory.Last();
  for (int tick = 0; tick < 5; ++tick) {
    // Five ticks of falling free memory fill the newest slots, with At(0) the most recent.
    SetMemoryMB(8192, 3000 - 100 * tick);
    Tick(0);
  }
  const int newest = f.Histories.MemoryHistory.At(0);
  Maximize(f, 19200, 13500);
  EXPECT_EQ(f.Histories.MemoryHistory.Last(), monitor::HistoryLast(7245));
  EXPECT_GT(f.Histories.MemoryHistory.Last(), normalLast);
  EXPECT_EQ(f.Histories.MemoryHistory.At(1), newest) << "the layout's tick pushed one sample on top";
  f.ReportWindowState(ui::WindowState::Normal);
  // Restoring shrinks the buffer back. The restore's own layout tick pushes another sample, moving
  // the newest from At(1) to At(2).
  EXPECT_EQ(f.Histories.MemoryHistory.Last(), normalLast);
  EXPECT_EQ(f.Histories.MemoryHistory.At(2), newest);
}

TEST_F(Form5LayoutTest, AMaximizedWindowIsStoredAndComesBackMaximized) {
  app::Form5& f = Start();
  Maximize(f, 19200, 13500);
  app::Form5& g = Restart();
  // A maximized window is stored as FormState "1" and read back by the restarted window.
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "FormState"), std::optional<std::string>("1"));
  EXPECT_EQ(g.WindowState(), ui::WindowState::Maximized);
  EXPECT_EQ(g.AppliedLayout(), app::Layout::Maximized);
}

TEST_F(Form5LayoutTest, StartedInTheTrayMaximizedTheFirstRestoreLaysOutTheMaximizedPage) {
  machine.settings.Write("Tarvel", "Quillon Manager", "FormState", "1");
  // Starting minimized keeps the window hidden, so the maximized layout waits for the first
  // restore from the tray.
  machine.settings.Write("Tarvel", "Quillon Manager", "StartMinimized", "1");
  app::Form5& f = Start();
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.State().WindowShownOnce);
  backend.Choose(f.TrayForm()->restore_menu);
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.WindowState(), ui::WindowState::Maximized);
  EXPECT_EQ(f.AppliedLayout(), app::Layout::Maximized);
  EXPECT_TRUE(f.Frame1[0].Visible());
  EXPECT_TRUE(f.State().WindowShownOnce);
}

}  // namespace

namespace {

// A control's position and size in twips, compared by pointer as well. The same control must keep
// the same geometry.
struct Geometry {
  const ui::Control* control;
  int left, top, width, height;
  bool operator==(const Geometry&) const = default;
};

std::vector<Geometry> GeometryOf(const ui::Form& form) {
  std::vector<Geometry> geometry;
  // The controls are taken in AllControls order, so the comparison also requires that order to be
  // unchanged.
  for (const ui::Control* c : form.AllControls()) geometry.push_back({c, c->Left(), c->Top(), c->Width(), c->Height()});
  return geometry;
}

// Pixels of columns `fromX` on that are not `colour`.
int PixelsUnlike(const ui::Canvas& image, ui::Color colour, int fromX) {
  int count = 0;
  // The comparison is against the resolved colour, so a system colour matches the pixels drawn for
  // it.
  for (int y = 0; y < image.Height(); ++y)
    for (int x = fromX; x < image.Width(); ++x) count += image.GetPixel(x, y) != ui::ResolveColor(colour);
  return count;
}

TEST_F(Form5LayoutTest, ADpiChangeKeepsTheTwipsAndDrawsAtTheNewPixels) {
  app::Form5& f = Start();
  f.Show();
  const std::vector<Geometry> before = GeometryOf(f);
  const int windowWidth = f.Width(), windowHeight = f.Height();
  const ui::PictureBox& graph = f.Performance.Picture2[0];
  ASSERT_EQ(graph.Image().Width(), 133);  // 2000 x 800 twips at 96 DPI
  ASSERT_EQ(graph.Image().Height(), 53);

  backend.ChangeDpi(f, 144);

  EXPECT_EQ(GeometryOf(f), before) << "the layout is in twips, whatever the pixels";
  EXPECT_EQ(f.Width(), windowWidth);
  EXPECT_EQ(f.Height(), windowHeight);
  // At 144 DPI a pixel is 10 twips, so 2000 / 10 = 200 and 800 / 10 = 80. At 96 DPI, 15 twips per
  // pixel gave 133 and 53.
  EXPECT_EQ(graph.Image().Width(), 200);
  EXPECT_EQ(graph.Image().Height(), 80);
  // Counting from column 133 looks only at the area that did not exist at the old size.
  EXPECT_GT(PixelsUnlike(graph.Image(), graph.BackColor(), 133), 0) << "the graph was drawn again at its new size";
  const controls::TarvelButton& button = f.ButtonsLbl[0];
  EXPECT_EQ(button.Image().Width(), ui::DpiScale{144}.Pixels(button.Width()));
  EXPECT_EQ(button.Image().Dpi(), 144) << "its caption is drawn with the font's pixels at the new scale";
  // The notification area keeps its own icon size.
  EXPECT_EQ(f.TrayIcons.myoP.Image().Width(), 16);
}

}  // namespace
