/*
 * Drives one notification-area icon through a backend peer that is made on first use. Each call
 * stores the picture and tip, then asks the peer. current_ records whether the system took them,
 * and shown_ records whether the icon is up.
 */
#include "ui/tray_icon.h"

#include <algorithm>
#include <cstddef>

#include "ui/app.h"
#include "ui/widget.h"

namespace ui {

bool SamePicture(const Canvas& a, const Canvas& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  // size_t arithmetic keeps a large width times height from overflowing int.
  const auto count = static_cast<std::size_t>(a.Width()) * static_cast<std::size_t>(a.Height());
  return std::equal(a.Pixels(), a.Pixels() + count, b.Pixels());
}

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
  current_ = Peer().Add(*this);
  // A refused add leaves shown_ as it was but clears current_, so the next modify is sent even if
  // nothing changed.
  if (current_) shown_ = true;
  return current_;
}

bool TrayIcon::Modify(const Canvas& picture, std::string tip) {
  // Only a picture and tip the system already holds are skipped.
  if (current_ && SamePicture(picture, picture_) && tip == tip_) return true;
  picture_ = picture;
  tip_ = std::move(tip);
  current_ = Peer().Modify(*this);
  return current_;
}

bool TrayIcon::Delete() {
  // A refused delete keeps both flags.
  if (!Peer().Delete()) return false;
  shown_ = false;
  current_ = false;
  return true;
}

void TrayIcon::RaiseButtonDown(MouseButton button) { Raise(OnButtonDown, button); }

}  // namespace ui
