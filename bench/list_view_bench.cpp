// Filling a list of 10,000 rows as the process list does, and one refresh
// that changes 100 cells of it found by key.
#include <benchmark/benchmark.h>

#include <string>

#include "ui/form.h"
#include "ui/headless/headless_backend.h"
#include "ui/list_view.h"

namespace {

constexpr int kRows = 10000;

class ListForm : public ui::Form {
 public:
  ListForm() : ui::Form("Form5") {
    for (const char* caption : {"Name", "CPU", "Working set", "Path"}) ListView1.AddColumn(caption);
  }
  ui::ListView ListView1{*this, "ListView1"};
};

void Fill(ui::ListView& list) {
  for (int id = 0; id < kRows; ++id) {
    list.AddRow("@" + std::to_string(id), {"process" + std::to_string(id % 997) + ".exe", "0", std::to_string(id * 4),
                                           "C:\\Programs\\process" + std::to_string(id) + ".exe"});
  }
}

void BM_FillTenThousandRows(benchmark::State& state) {
  ui::headless::HeadlessBackend backend;
  ListForm form;
  form.Load();
  const bool sorted = state.range(0) != 0;
  for (auto _ : state) {
    form.ListView1.Clear();
    if (sorted) form.ListView1.SortBy(1);
    Fill(form.ListView1);
    backend.ClearRepaintedRows();
  }
}
BENCHMARK(BM_FillTenThousandRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UpdateHundredCellsByKey(benchmark::State& state) {
  ui::headless::HeadlessBackend backend;
  ListForm form;
  form.Load();
  Fill(form.ListView1);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int id = 0; id < kRows; id += kRows / 100) {
      form.ListView1.SetText("@" + std::to_string(id), 2, std::to_string(round % 100));
    }
    backend.ClearRepaintedRows();
  }
}
BENCHMARK(BM_UpdateHundredCellsByKey)->Unit(benchmark::kMicrosecond);

}  // namespace
