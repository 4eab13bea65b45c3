// The list context menu shared by the list pages acts on the page shown.
#include <gtest/gtest.h>

#include "tests/main_window/fixture.h"

namespace {

class ListMenuTest : public Form5Fixture {};

TEST_F(ListMenuTest, TheServiceEntriesDoWhatThePageButtonsDo) {
  machine.services.Add("Spooler", "Print Spooler", platform::ServiceState::Running);
  app::Form5& f = Start();
  f.ShowSection(static_cast<int>(app::Section::Services));
  ASSERT_EQ(f.Services.ListView4.RowCount(), 1);
  f.Services.ListView4.SetSelectedRow(0);
  f.Services.ListView4_ItemClick(0);
  EXPECT_TRUE(f.TaskMenu.stop_service_menu.Visible());
  EXPECT_FALSE(f.TaskMenu.end_process_menu.Visible()) << "the process entries belong to other lists";

  backend.Choose(f.TaskMenu.stop_service_menu);
  backend.Choose(f.TaskMenu.disabled_menu);
  EXPECT_EQ(machine.services.calls, (std::vector<std::string>{"Stop Spooler", "StartType Spooler 4"}));
}

}  // namespace
