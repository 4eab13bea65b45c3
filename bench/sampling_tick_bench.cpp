// One sampling tick of the main window on a scripted machine, with the window
// shown (bars, labels and graphs updated) and hidden (sampling only).
#include <benchmark/benchmark.h>

#include <string>

#include "app/main_window/form5.h"
#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

namespace {

// Arguments: the window shown (1) or hidden (0); figures that move every tick
// (1), so nothing is skipped as unchanged, or a steady machine (0), whose
// tray icons look the same every tick and are not handed to the system again.
void BM_SamplingTick(benchmark::State& state) {
  const bool shown = state.range(0) != 0;
  const bool moving = state.range(1) != 0;
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  machine.counters.values["\\Processor(0)\\% Processor Time"] = 40;
  machine.counters.values["\\Processor(1)\\% Processor Time"] = 60;
  platform::Platform platform = machine.AsPlatform();
  app::Form5 form(platform);
  form.Load();
  if (!shown) backend.CloseBox(form);
  backend.ClearTrayCalls();

  std::uint64_t step = 0;
  for (auto _ : state) {
    const std::uint64_t figure = moving ? step : 0;
    machine.system.Advance(500, static_cast<int>(figure % 100));
    machine.system.memory->availPhys = (1ull << 30) + (figure % 512) * (1ull << 20);
    ++step;
    form.Timer1_Timer();
  }
  state.SetLabel(std::string(shown ? "window shown" : "window hidden") + (moving ? "" : ", figures steady"));
  state.counters["tray calls per tick"] =
      benchmark::Counter(static_cast<double>(backend.TrayCalls().size()), benchmark::Counter::kAvgIterations);
  backend.ClearTrayCalls();
}
BENCHMARK(BM_SamplingTick)->Args({1, 1})->Args({0, 1})->Args({1, 0})->Args({0, 0});

}  // namespace
