/*
 * Runs a form's life cycle. Load makes the windows of the form, its controls, its menus and its
 * timers through the current backend; Show and ShowModal load first and then display the form;
 * Unload asks OnQueryUnload before hiding it. The form keeps lists of its controls, timers and
 * menu bar items, which it walks to attach and release windows, to find the default and cancel
 * buttons and to pass on a DPI change. Reports from the backend about moves, window states and DPI
 * update the stored state and raise the form's events.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/app.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/timer.h"

namespace ui {

Form::Form(std::string name) : Widget(std::move(name), -1), scale_(ScreenScale()) {
  SetVisible(false);
  Move(0, 0, 4800, 3600);
}

Form::~Form() { ReleaseWindows(); }

namespace {

template <class T>
void Erase(std::vector<T*>& items, T* item) {
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

void AttachMenuPeers(Backend& backend, MenuItem& item) {
  item.AttachPeer(backend.CreateMenuPeer(item));
  for (MenuItem* child : item.Items()) AttachMenuPeers(backend, *child);
}

void ReleaseMenuPeers(MenuItem& item) {
  for (MenuItem* child : item.Items()) ReleaseMenuPeers(*child);
  item.ReleasePeer();
}

}  // namespace

void Form::Unregister(Control& control) { Erase(controls_, &control); }
void Form::Unregister(Timer& timer) { Erase(timers_, &timer); }
void Form::Unregister(MenuItem& item) { Erase(menuBar_, &item); }

void Form::Load() {
  // A second Load while the form is loaded does nothing, so OnLoad runs once per load.
  if (loaded_) return;
  loaded_ = true;
  // Windows of an unload that has not been carried out yet are used again.
  if (!GetPeer()) {
    Backend& backend = CurrentBackend();
    AttachPeer(backend.CreateFormPeer(*this));
    // Control windows come before menus and timers. AttachDuePeers skips the controls inside a
    // hidden container until VisibleChanged calls it again.
    AttachDuePeers();
    for (MenuItem* item : menuBar_) AttachMenuPeers(backend, *item);
    for (Timer* timer : timers_) timer->AttachPeer(backend.CreateTimerPeer(*timer));
  }
  // A window made on a monitor of another scale than the controls know.
  if (ScaleOf(*this) != scale_) ReportDpiChanged();
  Raise(OnLoad);
}

void Form::AttachDuePeers() {
  if (!loaded_ || !GetPeer()) return;
  Backend& backend = CurrentBackend();
  // Containers come before what they hold, so a container's window is there
  // before its controls' windows are made inside it.
  for (Control* control : controls_)
    if (!control->GetPeer() && control->ContainersVisible()) control->AttachPeer(backend.CreateControlPeer(*control));
}

void Form::Show() {
  Load();
  if (!loaded_) return;  // the load handler unloaded it
  SetVisible(true);
}

void Form::Hide() { SetVisible(false); }

void Form::CenterOnScreen() {
  const int left = (CurrentBackend().ScreenWidth() - Width()) / 2;
  const int top = (CurrentBackend().ScreenHeight() - Height()) / 2;
  // A form larger than the screen goes to a fixed offset of 120 twips instead of a negative
  // position.
  if (left < 0 || top < 0) {
    Move(120, 120, Width(), Height());
  } else {
    Move(left, top, Width(), Height());
  }
}

void Form::ShowModal() {
  Load();
  if (!loaded_) return;
  EventScope scope;
  CurrentBackend().RunModal(*this);
}

bool Form::Unload(UnloadMode mode) {
  if (!loaded_) return true;
  bool cancel = false;
  if (OnQueryUnload) {
    EventScope scope;
    OnQueryUnload(cancel, mode);
  }
  // A query handler that sets cancel keeps the form loaded and visible, and OnUnload does not run.
  if (cancel) return false;
  Raise(OnUnload);
  loaded_ = false;
  SetVisible(false);
  // Windows are released only when idle, and only if no Load came in between; a Load before then
  // finds the peer still attached and reuses it.
  EventScope::WhenIdle([this] {
    if (!loaded_) ReleaseWindows();
  });
  return true;
}

void Form::ReleaseWindows() {
  for (Timer* timer : timers_) timer->ReleasePeer();
  for (MenuItem* item : menuBar_) ReleaseMenuPeers(*item);
  // Controls are released in reverse list order, so what a container holds goes before the
  // container.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) (*it)->ReleasePeer();
  ReleasePeer();
}

void Form::SetWindowState(ui::WindowState state) {
  if (state == windowState_) return;
  windowState_ = state;
  Changed(Prop::Style);
}

void Form::SetTopMost(bool topMost) {
  if (topMost == topMost_) return;
  topMost_ = topMost;
  Changed(Prop::Style);
}

void Form::SetStyle(const ui::WindowStyle& style) {
  if (style == style_) return;
  style_ = style;
  Changed(Prop::Style);
}

CommandButton* Form::DefaultButton() const { return ButtonWith(&CommandButton::Default); }
CommandButton* Form::CancelButton() const { return ButtonWith(&CommandButton::Cancel); }

CommandButton* Form::ButtonWith(bool (CommandButton::*role)() const) const {
  for (Control* control : controls_) {
    // The first button in list order that holds the role wins; SetDefault and SetCancel keep at
    // most one holder.
    if (auto* button = dynamic_cast<CommandButton*>(control); button && (button->*role)()) return button;
  }
  return nullptr;
}

void Form::ReportMoved(int left, int top, int width, int height) {
  // The size is compared before StoreBounds overwrites it, so a pure move raises no resize.
  const bool resized = width != Width() || height != Height();
  StoreBounds(left, top, width, height);
  if (resized) Raise(OnResize);
}

void Form::ReportDpiChanged() {
  scale_ = ScaleOf(*this);
  for (Control* control : controls_) control->RescaleForDpi();
  Raise(OnDpiChanged);
}

void Form::ReportWindowState(ui::WindowState state) {
  if (state == windowState_) return;
  windowState_ = state;
  // A window state reported by the backend raises resize, but not the style notification that
  // SetWindowState sends.
  Raise(OnResize);
}

}  // namespace ui
