/*
 * Opens and closes the monitor window from the tray entry, whose check mark is the only open flag.
 * Open checks the entry, loads Form13 at the saved place, draws once and then applies the saved
 * pin. Closing clears the check and unloads the form, and Form_QueryUnload saves the place. While
 * the entry is unchecked, the figures, scales and colours the host pushes are dropped. The Form13
 * object stays after closing and is loaded again on the next opening.
 */
#include "monitor_window/monitor_window.h"

#include <cmath>

namespace monitor_window {

MonitorWindow::MonitorWindow(ui::MenuItem& trayEntry, MonitorHost& host) : trayEntry_(trayEntry), host_(host) {}

MonitorWindow::~MonitorWindow() = default;

void MonitorWindow::show_monitor_menu_Click() {
  if (!IsOpen()) {
    Open();
    return;
  }
  // The check is cleared before unloading. Form_QueryUnload then sees the window as closed and
  // does not report MonitorSwitched(false) a second time.
  trayEntry_.SetChecked(false);
  host_.MonitorSwitched(false);
  if (form13_) form13_->Unload();
}

void MonitorWindow::Open() {
  trayEntry_.SetChecked(true);
  if (!form13_) form13_ = std::make_unique<Form13>();
  Form13& form = *form13_;
  if (!form.IsLoaded()) {
    // Only a form that is not loaded takes the saved place and its handlers. A loaded form keeps
    // where it is.
    const MonitorPlace place = host_.LoadPlace();
    form.Move(static_cast<int>(std::lround(place.left)), static_cast<int>(std::lround(place.top)), form.Width(),
              form.Height());
    form.OnQueryUnload = [this](bool&, ui::UnloadMode) { Form_QueryUnload(); };
    // The background and the pin are pictures: drawn again at the new pixels,
    // the graphs at the next tick.
    form.OnDpiChanged = [this] { ApplyLookNow(); };
    // The saved pin waits until after Show, where ApplySavedPin clicks it once.
    pinPending_ = place.onTop;
    form.Load();
  }
  host_.MonitorSwitched(true);
  RefreshCaption();
  ApplyLookNow();
  // A tick straight away fills the labels and the graphs before the window appears.
  host_.Tick();
  form.Show();
  ApplySavedPin();
}

void MonitorWindow::ApplySavedPin() {
  if (!pinPending_ || !form13_) return;
  pinPending_ = false;
  // Clicks only when the pin is not already on, because Image1_Click toggles.
  if (form13_->PinState() != Pin::OnTop) form13_->Image1_Click();
}

void MonitorWindow::Form_QueryUnload() {
  // Closed from its own close box or by the program's end: the entry and
  // the flag follow, as if the tray command had closed it.
  if (IsOpen()) {
    trayEntry_.SetChecked(false);
    host_.MonitorSwitched(false);
  }
  // The place and the pin are saved whether or not the window still counted as open.
  Form13& form = *form13_;
  host_.SavePlace(MonitorPlace{static_cast<double>(form.Left()), static_cast<double>(form.Top()),
                               form.PinState() == Pin::OnTop});
}

void MonitorWindow::Close() {
  if (form13_ && form13_->IsLoaded()) form13_->Unload();
}

void MonitorWindow::ShowFigures(const std::string& cpuCaption, int cpuUsage, const std::string& freeCaption,
                                std::int64_t freeMB) {
  Form13* form = Window();
  if (form == nullptr) return;
  form->Label3.SetCaption(cpuCaption + " " + std::to_string(cpuUsage) + "%");
  form->Label5.SetCaption(freeCaption + std::to_string(freeMB) + " MB");
}

void MonitorWindow::ShowScales(const std::array<std::string, 4>& captions) {
  Form13* form = Window();
  if (form == nullptr) return;
  const int indexes[] = {0, 2, 6, 7};
  for (std::size_t i = 0; i < captions.size(); ++i) form->Label21[indexes[i]].SetCaption(captions[i]);
}

void MonitorWindow::RefreshLook() {
  if (Window() != nullptr) ApplyLookNow();
}

void MonitorWindow::SetSkinPicture(std::shared_ptr<const ui::Canvas> picture) {
  skinPicture_ = std::move(picture);
  if (Window() != nullptr) ApplyLookNow();
}

void MonitorWindow::RefreshCaption() {
  if (Form13* form = Window()) form->SetCaption(host_.AppTitle() + " - " + trayEntry_.Caption());
}

void MonitorWindow::ApplyLookNow() {
  // This needs form13_ to exist. Open creates it first, and RefreshLook and SetSkinPicture call
  // here only through a non-null Window().
  Form13& form = *form13_;
  const MonitorLook look = host_.Look();
  form.SetBackColor(look.backColor);
  form.ShowBackground(look.backColor, skinPicture_.get());
  form.Label3.SetForeColor(look.cpuTextColor);
  form.Label5.SetForeColor(look.memoryTextColor);
  form.Label1.SetForeColor(look.cpuTextColor);
  for (int i = 0; i < 2; ++i) {
    form.Picture2[i].SetBackColor(look.graphBack[static_cast<std::size_t>(i)]);
    form.Picture2[i].SetForeColor(look.graphFore[static_cast<std::size_t>(i)]);
  }
  form.Label21.ForEach([&](ui::Label& scale) { scale.SetForeColor(look.scaleColor); });
}

}  // namespace monitor_window
