#pragma once
// A process list on a scripted four-processor machine, with no main window
// around it: the model's rules without the page.
#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "listutil/icon_cache.h"
#include "tasks/process_list.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace tasks {

class ListForm : public ui::Form {
 public:
  ListForm() : ui::Form("Form5") {}
  ui::ListView ListView1{*this, "ListView1"};
};

class ProcessListFixture : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSecond = 10'000'000;

  ProcessListFixture() {
    form.Load();
    list.AddColumns();
    machine.processes.Add(0, "[System Process]");
    machine.processes.Add(4, "System");
  }

  // The row of a process ID, -1 when it is not listed.
  int Row(platform::ProcessId id) const { return form.ListView1.FindKey(ProcessKey(id)); }
  const std::string& Cell(platform::ProcessId id, int column) const {
    return form.ListView1.Text(Row(id), column);
  }
  // A refresh `seconds` later.
  RefreshOutcome RefreshAfter(double seconds, const std::map<platform::ProcessId, double>& busy = {}) {
    machine.processes.Advance(static_cast<std::uint64_t>(seconds * kSecond), busy);
    return list.RefreshProcessList();
  }

  ui::headless::HeadlessBackend backend;
  ListForm form;
  platform::fake::FakeMachine machine;
  common::NumberSeparators separators;
  IconCache icons{machine.icons};
  i18n::LanguageTexts texts;
  ProcessList list{form.ListView1, ProcessSources{machine.processes, machine.files, icons, "C:\\windows\\", 4,
                                                 separators, machine.trust, texts}};
};

}  // namespace tasks
