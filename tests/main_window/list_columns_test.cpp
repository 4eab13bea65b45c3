// The process, services, startup and connection lists keep their column widths between runs.
#include "tests/main_window/fixture.h"

namespace {

using ListColumnsTest = Form5Fixture;

// Each list gets one column dragged to its own distinct width, so a list or column index swapped
// on saving or reading back shows up as a wrong number after the restart.
TEST_F(ListColumnsTest, ListWidthsAreSavedAndReadBack) {
  app::Form5& first = Start();
  backend.DragColumnEdge(first.TaskManager.ListView1, 1, 3000);
  backend.DragColumnEdge(first.Services.ListView4, 2, 2200);
  backend.DragColumnEdge(first.Startup.ListView5, 3, 100);
  backend.DragColumnEdge(first.Connections.ListView20, 4, 1700);
  // Restart brings up a new window over the same machine and settings, so the widths can only come
  // from what the first window saved.
  app::Form5& second = Restart();
  EXPECT_EQ(second.Services.ListView4.Column(2).width, 2200);
  EXPECT_EQ(second.TaskManager.ListView1.Column(1).width, 3000);
  EXPECT_EQ(second.Connections.ListView20.Column(4).width, 1700);
  // The saved value is keyed by list name and column index: ListView4_2 holds column 2 of
  // ListView4.
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "ListView4_2"), "2200");
  // Column 3 of ListView5 was dragged to 100, yet 240 is stored, so a saved width is raised to
  // that floor.
  EXPECT_EQ(machine.settings.Read("Tarvel", "Quillon Manager", "ListView5_3"), "240") << "never below 240";
}

}  // namespace
