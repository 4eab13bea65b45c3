#pragma once
// The connections page in a form of its own on a scripted machine: two
// processes, each listening on a port of the loopback.
#include <gtest/gtest.h>

#include <cstdint>

#include "connections/connection_page.h"
#include "listutil/icon_cache.h"
#include "listutil/task_menu.h"
#include "platform/fake/fake_platform.h"
#include "tests/support/tcp_rows.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace connections {

using test_support::Listening;

class ConnectionPageFixture : public ::testing::Test {
 protected:
  ConnectionPageFixture() {
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    machine.processes.Add(100, "alpha.exe", 4, "C:\\alpha.exe");
    machine.processes.Add(200, "beta.exe", 4, "C:\\beta.exe");
    machine.tcp.v4 = {Listening(8080, 100), Listening(9090, 200)};
    form.Load();
    form.Show();
    frame.SetVisible(true);
    page.AddTabs();
    page.ApplyLayout(pages::PageLayout{9000, 6000, false});
  }
  // The row whose local port reads `port`, -1 when none does.
  int RowOfPort(std::string_view port) const {
    for (int row = 0; row < page.ListView20.RowCount(); ++row)
      if (page.ListView20.Text(row, kLocalPortColumn) == port) return row;
    return -1;
  }
  void NextTick() { backend.Advance(backend.DueTime(Timer4) - backend.Now()); }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  platform::Platform platform = machine.AsPlatform();
  i18n::LanguageTexts texts;
  ui::Form form{"Form5"};
  ui::Frame frame{form, "Frame1", 8};
  ui::Timer Timer1{form, "Timer1", 3000, false};
  ui::Timer Timer4{form, "Timer4", 1000, false};
  ui::MenuItem HiddenMenuTaskManager{form, "HiddenMenuTaskManager", "TaskManager"};
  tasks::TaskManagerMenu menu{HiddenMenuTaskManager};
  tasks::IconCache icons{machine.icons};
  ConnectionPage page{frame, texts, platform, icons, menu, Timer4, Timer1};
};

}  // namespace connections
