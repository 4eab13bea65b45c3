// One refresh of a 500-process list in which five figures changed (with and
// without a filter), a full build of 2,000 processes, one keystroke in the
// filter over 2,000 and the tree of 2,000, on the fake process table. The
// refresh reports how many cells and rows it touched, which must be the five
// that changed, and how often it asked the system: one snapshot, no question
// to a listed process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/fake/fake_platform.h"
#include "listutil/icon_cache.h"
#include "tasks/process_list.h"
#include "tasks/process_tree.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

class ListForm : public ui::Form {
 public:
  ListForm() : ui::Form("Form5") {}
  ui::ListView ListView1{*this, "ListView1"};
};

struct Machine {
  explicit Machine(int processes) {
    table.processes.Add(0, "[System Process]");
    // Each process started by one listed before it, and created after it,
    // so that the tree has a few levels.
    for (int i = 1; i <= processes; ++i) {
      const auto id = static_cast<platform::ProcessId>(i * 4);
      const auto parent = static_cast<platform::ProcessId>(i / 3 * 4);
      table.processes
          .Add(id, "process" + std::to_string(i % 97) + ".exe", parent,
               "C:\\Programs\\process" + std::to_string(i % 97) + ".exe")
          .times.creation = table.processes.now - static_cast<std::uint64_t>(processes - i + 1) * 10'000;
    }
    form.Load();
    list.AddColumns();
  }
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine table;
  common::NumberSeparators separators;
  tasks::IconCache icons{table.icons};
  ListForm form;
  i18n::LanguageTexts texts;
  tasks::ProcessList list{form.ListView1, tasks::ProcessSources{table.processes, table.files, icons, "C:\\windows\\",
                                                                4, separators, table.trust, texts}};
};

void BM_ProcessRefresh(benchmark::State& state) {
  constexpr int kChanges = 5;
  Machine machine(500);
  // A filter that keeps about one row in ten, some of the changing ones among them.
  if (state.range(0) != 0) machine.form.ListView1.SetFilterText("process1");
  machine.list.BuildProcessList();
  machine.list.GetProcessIcon();
  machine.list.RefreshProcessList();
  int round = 0;
  tasks::RefreshOutcome outcome;
  std::size_t repaints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (int i = 0; i < kChanges; ++i)
      machine.table.processes.table[static_cast<std::size_t>(1 + i * 97)].memory.workingSet += 1 << 20;
    machine.table.processes.Advance(20'000'000);
    machine.backend.ClearRepaintedRows();
    machine.table.processes.snapshots = 0;
    machine.table.processes.processQueries.clear();
    state.ResumeTiming();
    outcome = machine.list.RefreshProcessList();
    state.PauseTiming();
    repaints = machine.backend.RepaintedRows(machine.form.ListView1).size();
    state.ResumeTiming();
  }
  state.counters["cells_changed"] = outcome.cellsChanged;
  state.counters["rows_repainted"] = static_cast<double>(repaints);
  state.counters["changes"] = kChanges;
  state.counters["snapshots"] = machine.table.processes.snapshots;
  state.counters["processes_asked"] = static_cast<double>(machine.table.processes.processQueries.size());
  if (outcome.cellsChanged != kChanges) state.SkipWithError("the refresh touched cells that did not change");
  if (machine.table.processes.snapshots != 1 || !machine.table.processes.processQueries.empty())
    state.SkipWithError("the refresh asked the system more than one snapshot");
}
BENCHMARK(BM_ProcessRefresh)->ArgName("filtered")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ProcessListBuild(benchmark::State& state) {
  Machine machine(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    machine.list.BuildProcessList();
    machine.list.GetProcessIcon();
  }
  state.counters["rows"] = machine.form.ListView1.RowCount();
}
BENCHMARK(BM_ProcessListBuild)->Arg(2000)->Unit(benchmark::kMillisecond);

// One typed letter in the filter box: the list shows the rows that hold the
// longer text, then the letter is taken back.
void BM_FilterKeystroke(benchmark::State& state) {
  Machine machine(static_cast<int>(state.range(0)));
  machine.list.BuildProcessList();
  ui::ListView& list = machine.form.ListView1;
  list.SortBy(1);
  list.SetFilterText("process");
  bool longer = false;
  for (auto _ : state) {
    longer = !longer;
    list.SetFilterText(longer ? "process4" : "process");
  }
  state.counters["rows"] = list.TotalRowCount();
}
BENCHMARK(BM_FilterKeystroke)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The tree switched on: every row linked to its parent and the list arranged.
void BM_ProcessTreeBuild(benchmark::State& state) {
  Machine machine(static_cast<int>(state.range(0)));
  machine.list.BuildProcessList();
  ui::ListView& list = machine.form.ListView1;
  list.SortBy(1);
  for (auto _ : state) {
    list.SetOutlined(false);
    tasks::LinkProcessTree(list, machine.list);
    list.SetOutlined(true);
  }
  int deepest = 0;
  for (int row = 0; row < list.RowCount(); ++row) deepest = std::max(deepest, list.Marks(row).depth);
  state.counters["rows"] = list.RowCount();
  state.counters["depth"] = deepest;
  if (deepest < 3) state.SkipWithError("the processes did not make a tree");
}
BENCHMARK(BM_ProcessTreeBuild)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
