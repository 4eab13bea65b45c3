#include "ui/tray_icon.h"

#include "ui/app.h"
#include "ui/widget.h"

namespace ui {

TrayIcon::TrayIcon(std::string name) : name_(std::move(name)) {}

TrayIcon::~TrayIcon() {
  if (shown_ && peer_) peer_->Delete();
}

TrayIconPeer& TrayIcon::Peer() {
  if (!peer_) peer_ = CurrentBackend().CreateTrayIconPeer(*this);
  return *peer_;
}

bool TrayIcon::Add(const Canvas& picture, std::string tip) {
  picture_ = picture;
  tip_ = std::move(tip);
  if (!Peer().Add(*this)) return false;
  shown_ = true;
  return true;
}

bool TrayIcon::Modify(const Canvas& picture, std::string tip) {
  picture_ = picture;
  tip_ = std::move(tip);
  return Peer().Modify(*this);
}

bool TrayIcon::Delete() {
  if (!Peer().Delete()) return false;
  shown_ = false;
  return true;
}

void TrayIcon::RaiseButtonDown(MouseButton button) { Raise(OnButtonDown, button); }

}  // namespace ui
