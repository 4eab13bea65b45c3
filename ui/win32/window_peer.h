#pragma once
// What the peers of forms and controls share: the widget they mirror, the
// backend's shared things and the window's name property.
#include "ui/widget.h"
#include "ui/win32/control_name_property.h"
#include "ui/win32/owned_window.h"
#include "ui/win32/toolkit.h"

namespace ui::win32 {

class WindowPeer : public ui::Peer, public OwnedWindow {
 public:
  // The window of a widget that has a peer of ours, or null.
  static HWND WindowOf(const ui::Widget& widget);
  // The widget the window shows.
  ui::Widget& Mirrored() const { return widget_; }

 protected:
  WindowPeer(Toolkit& toolkit, ui::Widget& widget) : toolkit_(toolkit), widget_(widget) {}

  // Called once the window exists.
  void AttachName() { name_.Attach(Handle(), widget_.QualifiedName()); }
  void OnDestroyed() override { name_.Reset(); }

  // The scale of this window: its monitor's.
  ui::DpiScale Scale() const { return toolkit_.WindowScale(Handle()); }
  // Twips from a pixel length or a mouse message's position in this window.
  int Twips(int pixels) const { return Scale().Twips(pixels); }

  Toolkit& toolkit_;

 private:
  ui::Widget& widget_;
  ControlNameProperty name_;
};

}  // namespace ui::win32
