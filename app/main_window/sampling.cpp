// The sampling tick of the main window: one sample of the machine, shown by
// the pages and the tray icons, then handed to the threshold rule.
#include <string>
#include <string_view>

#include "app/main_window/form5.h"
#include "monitor/uptime.h"
#include "ui/app.h"

namespace app {
namespace {

constexpr std::string_view kUptimeKey = "67";

}  // namespace

void Form5::Timer1_Timer() {
  // Blocked while loading; never overlaps itself. The timer stays armed while
  // the tick runs and its own messages are turned away meanwhile: taking it
  // down and up again every tick costs two round trips to the window server
  // under Wine, and moves the tick off the network tick's timer, which runs
  // at the same period, so that the program would wake twice a period
  // instead of once.
  if (samplingBlocked_) return;
  const bool outerTick = !sampling_;
  sampling_ = true;
  const bool finished = TakeAndShowSample();
  if (outerTick) sampling_ = false;
  if (!finished) {
    Timer1.SetEnabled(false);
    return;
  }
  // A handler that ran meanwhile may have asked to exit.
  if (state_.ExitRequested) {
    Unload();
    ui::EndProgram();
  } else if (!Timer1.Enabled()) {
    Timer1.SetEnabled(true);
  }
}

bool Form5::TakeAndShowSample() {
  if (state_.ExitRequested) return false;

  // The processor bars are the only readers of the per-processor figures.
  const int barsShown = state_.UiUpdatesEnabled ? state_.CpuCount : 0;
  const monitor::Sample sample = sampler_.Take(barsShown, state_.TotalMemoryMB, Histories);
  CpuUsage = sample.cpuTotal;
  // An open monitor keeps the figures and graphs coming while the window hides.
  if (monitor_ && monitor_->IsOpen()) state_.UiUpdatesEnabled = true;
  if (state_.UiUpdatesEnabled) {
    Performance.ShowSample(sample);
    ShowOnMonitor(sample);
    StatusLbl[0].SetCaption(" " + LanguageText(kUptimeKey) + " " + monitor::UptimeText(platform_.system.TickCount()));
  }
  DrawTrayIcons(sample);
  if (state_.ExitRequested) return false;
  optimization_.CheckThreshold(sample.cpuTotal, sample.freeMB, state_.ExitRequested);
  return true;
}

}  // namespace app
