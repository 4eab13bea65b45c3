/*
 * Keeps one notification-area icon in step with a ui::TrayIcon through Shell_NotifyIconW, with a
 * hidden window of its own as the icon's owner. Add and Modify both go through Notify, which turns
 * the picture into an icon with IconOf and records the handle and picture last accepted, so a
 * later Modify with the same picture sends only the tip. OnMessage turns left and right button
 * presses into RaiseButtonDown and adds a shown icon again when the task bar is recreated.
 */
#include "ui/win32/tray_icon_peer.h"

#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "common/utf.h"
#include "ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

using platform::win32::UniqueBitmap;
using platform::win32::UniqueIcon;

// The shell posts the icon's mouse events to the window as this message, with the event in the low
// word of lparam.
constexpr UINT kCallbackMessage = WM_APP + 1;
constexpr UINT kIconId = 1;
// The program's icon in its resources.
constexpr WORD kProgramIconResource = 1;

}  // namespace

UniqueIcon IconFromCanvas(const ui::Canvas& canvas) {
  if (canvas.Width() <= 0 || canvas.Height() <= 0) return UniqueIcon();
  // Canvas pixels are 0x00RRGGBB, the layout of a 32-bit bitmap. With every
  // alpha byte 0 the mask decides, and an all-zero mask is fully opaque.
  UniqueBitmap color(CreateBitmap(canvas.Width(), canvas.Height(), 1, 32, canvas.Pixels()));
  // Each mask row is padded to 16 bits, as CreateBitmap expects: a 20-pixel-wide canvas takes (20
  // + 15) / 16 * 2 = 4 bytes per row.
  const std::vector<BYTE> maskBits(static_cast<std::size_t>((canvas.Width() + 15) / 16 * 2) * canvas.Height(), 0);
  UniqueBitmap mask(CreateBitmap(canvas.Width(), canvas.Height(), 1, 1, maskBits.data()));
  if (!color || !mask) return UniqueIcon();
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = color.get();
  info.hbmMask = mask.get();
  return UniqueIcon(CreateIconIndirect(&info));
}

TrayIconPeer::TrayIconPeer(ui::TrayIcon& icon)
    : icon_(icon), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
  // A hidden top-level window: message-only windows miss the task bar's broadcast.
  Creation creation;
  creation.className = kTrayClass;
  creation.style = WS_POPUP;
  CreateOwnClass(creation);
}

bool TrayIconPeer::Add(const ui::TrayIcon& icon) { return Notify(NIM_ADD, icon); }

bool TrayIconPeer::Modify(const ui::TrayIcon& icon) { return Notify(NIM_MODIFY, icon); }

NOTIFYICONDATAW TrayIconPeer::Record() const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = Handle();
  data.uID = kIconId;
  return data;
}

bool TrayIconPeer::Delete() {
  NOTIFYICONDATAW data = Record();
  const bool deleted = Shell_NotifyIconW(NIM_DELETE, &data) != FALSE;
  if (deleted) shownIcon_ = nullptr;
  return deleted;
}

HICON TrayIconPeer::IconOf(const ui::Canvas& picture) {
  // A zero-width picture gets the program's icon at small-icon size, loaded once and then kept.
  if (picture.Width() <= 0) {
    if (!programIcon_) {
      programIcon_.reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIconResource),
                                                       IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                       GetSystemMetrics(SM_CYSMICON), 0)));
    }
    return programIcon_.get();
  }
  if (const MadeIcon* made =
          madeIcons_.Use([&picture](const MadeIcon& icon) { return ui::SamePicture(icon.picture, picture); }))
    return made->icon.get();
  platform::win32::UniqueIcon icon = IconFromCanvas(picture);
  if (!icon) return nullptr;
  return madeIcons_.Add(MadeIcon{picture, std::move(icon)}).icon.get();
}

bool TrayIconPeer::Notify(DWORD action, const ui::TrayIcon& icon) {
  if (!Handle()) return false;
  // When the picture matches the one last accepted, the icon already shown stays and only NIF_TIP
  // is sent.
  if (action == NIM_MODIFY && shownIcon_ && ui::SamePicture(icon.Picture(), shownPicture_)) {
    NOTIFYICONDATAW data = Record();
    data.uFlags = NIF_TIP;
    // The copy stops one short of the buffer so the zeroed record keeps its terminating null.
    common::Widen(icon.Tip()).copy(data.szTip, std::size(data.szTip) - 1);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
  }
  NOTIFYICONDATAW data = Record();
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = IconOf(icon.Picture());
  const std::wstring tip = common::Widen(icon.Tip());
  tip.copy(data.szTip, std::size(data.szTip) - 1);
  // On failure shownIcon_ and shownPicture_ keep their old values, so the next Modify still
  // compares against what the shell last accepted.
  if (!Shell_NotifyIconW(action, &data)) return false;
  shownIcon_ = data.hIcon;
  shownPicture_ = icon.Picture();
  return true;
}

bool TrayIconPeer::OnMessage(UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
  if (message == kCallbackMessage) {
    switch (LOWORD(lparam)) {
      case WM_LBUTTONDOWN:
        icon_.RaiseButtonDown(ui::MouseButton::Left);
        break;
      case WM_RBUTTONDOWN:
        icon_.RaiseButtonDown(ui::MouseButton::Right);
        break;
      default:
        break;
    }
    result = 0;
    return true;
  }
  // After Explorer restarts it broadcasts TaskbarCreated and has lost every icon, so a shown icon
  // is added again.
  if (message == taskbarCreated_ && icon_.Shown()) Add(icon_);
  return false;
}

}  // namespace ui::win32
