#pragma once
// One notification-area icon on a hidden window of its own, which receives
// the icon's mouse messages and puts the icon back when the task bar is
// created again (after Explorer restarted).
#include <windows.h>
#include <shellapi.h>

#include "platform/win32/handles.h"
#include "ui/tray_icon.h"
#include "ui/win32/owned_window.h"

namespace ui::win32 {

// An icon of the canvas's pixels, fully opaque; null when it cannot be made.
platform::win32::UniqueIcon IconFromCanvas(const ui::Canvas& canvas);

class TrayIconPeer final : public ui::TrayIconPeer, private OwnedWindow {
 public:
  explicit TrayIconPeer(ui::TrayIcon& icon);

  bool Add(const ui::TrayIcon& icon) override;
  bool Modify(const ui::TrayIcon& icon) override;
  bool Delete() override;

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  bool Notify(DWORD action, const ui::TrayIcon& icon);
  // The record that names this icon: its window and id.
  NOTIFYICONDATAW Record() const;

  ui::TrayIcon& icon_;
  // The icon handed over last, kept while it is shown, and the picture it
  // was made from: a new tip under the same picture makes no new icon.
  platform::win32::UniqueIcon shownIcon_;
  ui::Canvas shownPicture_;
  UINT taskbarCreated_;
};

}  // namespace ui::win32
