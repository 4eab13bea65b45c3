/*
 * Ties each control to its container and form for its whole life, and answers focus and visibility
 * questions. Construction adds the control to its parent's child list and to the form's registry,
 * and destruction removes it from both. Visibility walks up through the containers that are
 * themselves controls until it reaches the form.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/app.h"
#include "ui/form.h"

namespace ui {

Control::Control(Container& parent, std::string name, int index)
    : Widget(std::move(name), index), parent_(parent) {
  parent_.children_.push_back(this);
  parent_.OwnerForm().Register(*this);
}

Control::~Control() {
  auto& siblings = parent_.children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_.OwnerForm().Unregister(*this);
}

void Control::RaiseKeyPress(int keyAscii) {
  if (!OnKeyPress) return;
  EventScope scope;
  OnKeyPress(keyAscii);
}

bool Control::TakesFocus() const {
  switch (Kind()) {
    case ControlKind::TextBox:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::ScrollBar:
    case ControlKind::ListView:
      return true;
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::PictureBox:
    case ControlKind::Custom:
      break;
  }
  // Label, Frame, PictureBox and Custom fall through to the control's own answer, which is false
  // unless a subclass overrides CanGetFocus.
  return CanGetFocus();
}

void Control::SetFocus() { CurrentBackend().SetFocus(*this); }

bool Control::ContainersVisible() const {
  // Frames and picture boxes are both containers and controls, so the cross-cast continues the
  // walk; the form is not a control, so the loop ends there.
  for (Container* container = &parent_; auto* control = dynamic_cast<Control*>(container);
       container = &control->Parent())
    if (!control->Visible()) return false;
  return true;
}

bool Control::IsShowing() const {
  if (!Visible() || !ContainersVisible()) return false;
  const Form& form = parent_.OwnerForm();
  return form.IsLoaded() && form.Visible();
}

void Control::VisibleChanged() {
  // A container shown for the first time gets the windows of what it holds.
  if (Visible() && dynamic_cast<const Container*>(this)) OwnerForm().AttachDuePeers();
}

}  // namespace ui
