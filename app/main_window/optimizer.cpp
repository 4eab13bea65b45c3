// What the memory optimizer asks of the main window: the figures, the
// sampling timer, the options page's run choices, the look of the progress
// window, and the tray entry and tip that tell of the switch and the runs.
#include <string>

#include "app/main_window/form5.h"

namespace app {

std::int64_t Form5::OptimizationHost::FreeMemoryKB() { return form_.Memory().freePhysicalKB; }

int Form5::OptimizationHost::ReadCpuUsage() { return form_.sampler_.ReadCpuUsage(); }

void Form5::OptimizationHost::SetSampling(bool on) { form_.Timer1.SetEnabled(on); }

optimizer::RunChoices Form5::OptimizationHost::Choices() {
  return {.progress = form_.Options.ShowProgress(), .sound = form_.Options.PlaySound(), .soundFile = form_.Options.SoundFile()};
}

optimizer::ProgressLook Form5::OptimizationHost::Look() {
  return {.back = form_.BackColor(), .text = form_.Performance.Label3.ForeColor(), .bar = &form_.Performance.vkBar1[0]};
}

bool Form5::OptimizationHost::PlaySound(const std::string& file) { return form_.platform_.os.PlaySoundSync(file); }

void Form5::OptimizationHost::SwitchChanged(bool on, const std::string& caption) {
  // The run's sound belongs to the switch too.
  form_.Options.EnableSoundFile(on && form_.Options.PlaySound());
  if (form_.form6_) form_.form6_->disable_menu.SetCaption(caption);
  form_.StoreChangedOptions();
}

void Form5::OptimizationHost::Report(const std::string& tip) {
  if (form_.form6_) monitor::RetipTrayIcon(form_.form6_->Picture521, tip);
}

}  // namespace app
