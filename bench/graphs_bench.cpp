// Drawing the four performance graphs, as every sampling tick does while the
// main window is shown.
#include <benchmark/benchmark.h>

#include "monitor/graphs.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

class GraphsForm : public ui::Form {
 public:
  GraphsForm() : ui::Form("Form5") {
    Picture2.ForEach([](ui::PictureBox& picture) { picture.Move(0, 0, 2000, 800); });
  }
  ui::ControlArray<ui::PictureBox> Picture2{*this, "Picture2", {0, 1, 2, 3}};
};

template <bool Bars>
void BM_DrawGraphs(benchmark::State& state) {
  ui::headless::HeadlessBackend backend;
  GraphsForm form;
  monitor::Histories histories;
  histories.Dimension(2000, 5980);
  for (int i = 0; i < 100; ++i) {
    histories.CpuHistory.Push(i * 37 % 101);
    histories.MemoryHistory.Push(4000 + i * 13);
    histories.SwapHistory.Push(i * 7);
    histories.DiskHistory.Push(i * 53 % 101);
  }
  monitor::GraphPictures pictures;
  for (int i = 0; i < 4; ++i) pictures.performance[static_cast<std::size_t>(i)] = &form.Picture2[i];
  const monitor::GraphScales scales{8192, 2048};
  for (auto _ : state) {
    if constexpr (Bars) {
      monitor::DrawGraphsBars(pictures, ui::Rgb(0, 0x80, 0), histories, scales);
    } else {
      monitor::DrawGraphsLines(pictures, ui::Rgb(0, 0x80, 0), histories, scales);
    }
    benchmark::DoNotOptimize(form.Picture2[0].Image().Pixels());
  }
}
BENCHMARK(BM_DrawGraphs<true>)->Name("BM_DrawGraphsBars")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawGraphs<false>)->Name("BM_DrawGraphsLines")->Unit(benchmark::kMicrosecond);

}  // namespace
