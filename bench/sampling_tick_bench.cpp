// One sampling tick of the main window on a scripted machine, with the window
// shown (bars, labels and graphs updated) and hidden (sampling only).
#include <benchmark/benchmark.h>

#include "app/main_window/form5.h"
#include "platform/fake/fake_platform.h"
#include "ui/headless/headless_backend.h"

namespace {

void BM_SamplingTick(benchmark::State& state) {
  const bool shown = state.range(0) != 0;
  ui::headless::HeadlessBackend backend;
  platform::fake::FakeMachine machine;
  machine.counters.values["\\Processor(0)\\% Processor Time"] = 40;
  machine.counters.values["\\Processor(1)\\% Processor Time"] = 60;
  platform::Platform platform = machine.AsPlatform();
  app::Form5 form(platform);
  form.Load();
  if (!shown) backend.CloseBox(form);

  std::uint64_t step = 0;
  for (auto _ : state) {
    // Figures that move every tick, so nothing is skipped as unchanged.
    machine.system.Advance(500, static_cast<int>(step % 100));
    machine.system.memory->availPhys = (1ull << 30) + (step % 512) * (1ull << 20);
    ++step;
    form.Timer1_Timer();
  }
  state.SetLabel(shown ? "window shown" : "window hidden");
}
BENCHMARK(BM_SamplingTick)->Arg(1)->Arg(0);

}  // namespace
