#pragma once
// One notification-area icon on a hidden window of its own, which receives
// the icon's mouse messages and puts the icon back when the task bar is
// created again (after Explorer restarted).
#include <windows.h>
#include <shellapi.h>

#include "common/recent_list.h"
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

  // The icon of a picture: one of the last few made, or a new one. A live
  // icon cycles through few pictures (a CPU figure that moves between 1 and
  // 3 %), and making an icon costs more than the rest of a tick.
  HICON IconOf(const ui::Canvas& picture);

  struct MadeIcon {
    ui::Canvas picture;
    platform::win32::UniqueIcon icon;
  };

  ui::TrayIcon& icon_;
  // The icons made last, the newest at the back; the one shown is among
  // them, since it was the last one used.
  common::RecentList<MadeIcon, 8> madeIcons_;
  // The icon handed over last and the picture it was made from: a new tip
  // under the same picture hands over no icon.
  HICON shownIcon_ = nullptr;
  ui::Canvas shownPicture_;
  // The program's own icon, for a picture that is empty.
  platform::win32::UniqueIcon programIcon_;
  UINT taskbarCreated_;
};

}  // namespace ui::win32
