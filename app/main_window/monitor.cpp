// The monitor window seen from the main window: its saved place, the colours
// it copies, and the tick's figures and graphs on it.
#include "app/main_window/form5.h"
#include "ui/app.h"

namespace app {

// Reads the monitor's place from the settings; without a store it returns whatever settings_
// already holds.
monitor_window::MonitorPlace Form5::MonitorHost::LoadPlace() {
  settings::Settings& settings = form_.settings_;
  if (form_.storage_) form_.storage_->Load(settings::SettingsProcedure::MonitorLoad, settings);
  return {settings.monitorLeft, settings.monitorTop, settings.monitorOnTop};
}

// The place goes into settings_ first, so it is kept in memory even when there is no store to save
// it to.
void Form5::MonitorHost::SavePlace(const monitor_window::MonitorPlace& place) {
  settings::Settings& settings = form_.settings_;
  settings.monitorLeft = place.left;
  settings.monitorTop = place.top;
  settings.monitorOnTop = place.onTop;
  if (form_.storage_) form_.storage_->Save(settings::SettingsProcedure::MonitorQueryUnload, settings);
}

// Takes the colours that the performance page's labels, graphs and the form have at the moment of
// the call.
monitor_window::MonitorLook Form5::MonitorHost::Look() {
  const monitor::PerformancePage& page = form_.Performance;
  return {.backColor = form_.BackColor(),
          .cpuTextColor = page.Label3.ForeColor(),
          .memoryTextColor = page.Label5.ForeColor(),
          .graphBack = {page.Picture2[0].BackColor(), page.Picture2[1].BackColor()},
          .graphFore = {page.Picture2[0].ForeColor(), page.Picture2[1].ForeColor()},
          .scaleColor = page.Label21[0].ForeColor()};
}

std::string Form5::MonitorHost::AppTitle() { return ui::AppTitle(); }

void Form5::MonitorHost::MonitorSwitched(bool open) {
  monitor_window::Form13* window = form_.monitor_ ? form_.monitor_->Window() : nullptr;
  // An open monitor is drawn every tick, even while the main window is hidden.
  if (open) form_.state_.UiUpdatesEnabled = true;
  // The window is null when the monitor is absent or closed, so both graphs are then handed over
  // as null.
  form_.Performance.SetMonitorGraphs(window ? &window->Picture2[0] : nullptr,
                                     window ? &window->Picture2[1] : nullptr);
  // Stored at once, like any other option change.
  form_.StoreChangedOptions();
}

void Form5::ShowOnMonitor(const monitor::Sample& sample) {
  // Nothing is shown while the monitor is absent or closed.
  if (!monitor_ || !monitor_->IsOpen()) return;
  // The captions are read from the performance page's labels, so ShowSample must fill them first,
  // as TakeAndShowSample does just before.
  monitor_->ShowFigures(Performance.Label3.Caption(), sample.cpuTotal, Performance.Label5.Caption(), sample.freeMB);
  monitor_->ShowScales({Performance.Label21[0].Caption(), Performance.Label21[2].Caption(),
                        Performance.Label21[6].Caption(), Performance.Label21[7].Caption()});
}

}  // namespace app
