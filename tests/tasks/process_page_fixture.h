#pragma once
// The task manager page in a form of its own on a scripted machine, with the
// window's sampling and refresh timers and the list menu beside it.
#include <gtest/gtest.h>

#include "listutil/icon_cache.h"
#include "listutil/task_menu.h"
#include "platform/fake/fake_platform.h"
#include "tasks/process_page.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace tasks {

class ProcessPageFixture : public ::testing::Test {
 protected:
  ProcessPageFixture() {
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
    form.Load();
    form.Show();
    frame.SetVisible(true);
    page.AddTabs();
    page.ApplyLayout(pages::PageLayout{9000, 6000, false});
  }
  int Row(platform::ProcessId id) const { return page.ListView1.FindKey(ProcessKey(id)); }
  // Lets the answers of the publisher checks in, as the message loop does.
  void SettlePublishers() {
    while (page.Processes().CheckingPublishers()) ASSERT_TRUE(backend.RunPosted());
  }

  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  platform::Platform platform = machine.AsPlatform();
  pages::RunState state;
  i18n::LanguageTexts texts;
  common::NumberSeparators separators;
  ui::Form form{"Form5"};
  ui::Frame frame{form, "Frame1", 2};
  ui::Timer Timer1{form, "Timer1", 3000, false};
  ui::Timer Timer4{form, "Timer4", 1000, false};
  ui::MenuItem HiddenMenuTaskManager{form, "HiddenMenuTaskManager", "TaskManager"};
  TaskManagerMenu menu{HiddenMenuTaskManager};
  IconCache icons{machine.icons};
  ProcessPage page{frame, state, texts, platform, icons, menu, Timer4, Timer1, separators};
};

}  // namespace tasks
