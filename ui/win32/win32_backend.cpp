#include "ui/win32/picture_decoder.h"
#include "ui/win32/win32_backend.h"

#include <windows.h>

#include <vector>

#include "common/debug_log.h"
#include "common/utf.h"
#include "ui/controls.h"
#include "ui/win32/common_dialogs.h"
#include "ui/win32/control_peer.h"
#include "ui/win32/control_peers.h"
#include "ui/win32/desktop.h"
#include "ui/win32/form_peer.h"
#include "ui/win32/list_view_peer.h"
#include "ui/win32/menu_commands.h"
#include "ui/win32/toolkit.h"
#include "ui/win32/tray_icon_peer.h"

namespace ui::win32 {
namespace {

// A key pressed in one of our controls (or in a window inside one, such as a
// combo box's edit field) is offered to the frames that hold it first.
bool PreviewedKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  for (HWND window = message.hwnd; window; window = GetParent(window)) {
    auto* peer = dynamic_cast<WindowPeer*>(OwnedWindow::FromHandle(window));
    if (!peer) continue;
    const auto* control = dynamic_cast<const ui::Control*>(&peer->Mirrored());
    return control && ui::PreviewKeyDown(*control, static_cast<int>(message.wParam), KeyShift());
  }
  return false;
}

// Tab and the arrow keys move between the controls of a form, as in a dialog;
// Enter presses the default button, or reaches a text box as its own key.
void Dispatch(MSG& message) {
  if (PreviewedKey(message)) return;
  const HWND root = GetAncestor(message.hwnd, GA_ROOT);
  if (root && dynamic_cast<FormPeer*>(OwnedWindow::FromHandle(root)) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

namespace {

// The debugger's output (and Wine's debug channel) hears the failures that
// the programs step over.
void DebuggerOutput(std::string_view line) {
  const std::wstring wide = common::Widen(line) + L"\n";
  ::OutputDebugStringW(wide.c_str());
}

}  // namespace

Win32Backend::Win32Backend() : toolkit_(std::make_unique<Toolkit>()) {
  ui::SetBackend(this);
  common::SetDebugSink(DebuggerOutput);
}

Win32Backend::~Win32Backend() { ui::SetBackend(nullptr); }

int Win32Backend::Run() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  return static_cast<int>(message.wParam);
}

std::unique_ptr<ui::Peer> Win32Backend::CreateFormPeer(ui::Form& form) {
  return std::make_unique<FormPeer>(*toolkit_, form);
}

std::unique_ptr<ui::Peer> Win32Backend::CreateControlPeer(ui::Control& control) {
  Toolkit& toolkit = *toolkit_;
  switch (control.Kind()) {
    case ui::ControlKind::Label:
      return std::make_unique<LabelPeer>(toolkit, static_cast<ui::Label&>(control));
    case ui::ControlKind::Frame:
      return std::make_unique<FramePeer>(toolkit, static_cast<ui::Frame&>(control));
    case ui::ControlKind::CommandButton:
      return std::make_unique<CommandButtonPeer>(toolkit, static_cast<ui::CommandButton&>(control));
    case ui::ControlKind::CheckBox:
      return std::make_unique<CheckBoxPeer>(toolkit, static_cast<ui::CheckBox&>(control));
    case ui::ControlKind::ComboBox:
      return std::make_unique<ComboBoxPeer>(toolkit, static_cast<ui::ComboBox&>(control));
    case ui::ControlKind::TextBox:
      return std::make_unique<TextBoxPeer>(toolkit, static_cast<ui::TextBox&>(control));
    case ui::ControlKind::ScrollBar:
      return std::make_unique<ScrollBarPeer>(toolkit, static_cast<ui::ScrollBar&>(control));
    case ui::ControlKind::ListView:
      return std::make_unique<ListViewPeer>(toolkit, static_cast<ui::ListView&>(control));
    case ui::ControlKind::PictureBox:
    case ui::ControlKind::Custom:
      return std::make_unique<CanvasPeer>(toolkit, static_cast<ui::CanvasControl&>(control));
  }
  return nullptr;
}

std::unique_ptr<ui::Peer> Win32Backend::CreateTimerPeer(ui::Timer& timer) {
  return std::make_unique<TimerPeer>(toolkit_->Timers(), timer);
}

std::unique_ptr<ui::Peer> Win32Backend::CreateMenuPeer(ui::MenuItem& item) { return std::make_unique<MenuPeer>(item); }

std::unique_ptr<ui::TrayIconPeer> Win32Backend::CreateTrayIconPeer(ui::TrayIcon& icon) {
  return std::make_unique<TrayIconPeer>(icon);
}

ui::MsgBoxResult Win32Backend::ShowMessageBox(std::string_view text, unsigned style, std::string_view title) {
  // The styles are MessageBox's own flags; the box belongs to the active form.
  const int answer = MessageBoxW(GetActiveWindow(), common::Widen(text).c_str(), common::Widen(title).c_str(), style);
  return answer == 0 ? ui::MsgBoxResult::Cancel : static_cast<ui::MsgBoxResult>(answer);
}

void Win32Backend::PopupMenu(ui::Form& owner, ui::MenuItem& menu, const ui::MenuItem* defaultItem) {
  const HWND window = WindowPeer::WindowOf(owner);
  if (!window) return;
  MenuCommands commands;
  UniqueMenu popup(CreatePopupMenu());
  commands.Fill(popup.get(), menu.Items());
  if (defaultItem) SetMenuDefaultItem(popup.get(), commands.IdOf(*defaultItem), FALSE);
  POINT at{};
  GetCursorPos(&at);
  // A popup menu only closes when the user clicks elsewhere if its owner is
  // the foreground window, and it needs a message afterwards to settle.
  SetForegroundWindow(window);
  const UINT chosen = static_cast<UINT>(TrackPopupMenuEx(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                         at.x, at.y, window, nullptr));
  PostMessageW(window, WM_NULL, 0, 0);
  popup.reset();
  if (ui::MenuItem* item = commands.Find(chosen)) item->RaiseClick();
}

std::string Win32Backend::ShowFileDialog(ui::Form& owner, const ui::FileDialogRequest& request) {
  const HWND window = WindowPeer::WindowOf(owner);
  return request.purpose == ui::FileDialogRequest::Purpose::Folder ? RunFolderDialog(window, request)
                                                                     : RunCommonFileDialog(window, request);
}

std::optional<ui::Color> Win32Backend::ShowColorDialog(ui::Form& owner, ui::Color initial) {
  return RunColorDialog(WindowPeer::WindowOf(owner), initial);
}

void Win32Backend::Post(std::function<void()> work) { toolkit_->Timers().Post(std::move(work)); }

void Win32Backend::RunModal(ui::Form& form) {
  // The window the user worked in gets the keyboard back afterwards: the
  // dialog has no owner that Windows would return it to.
  const HWND active = GetActiveWindow();
  // The program's other windows wait while the dialog is open.
  std::vector<HWND> waiting;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) -> BOOL {
        if (IsWindowVisible(window) && IsWindowEnabled(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&waiting));
  for (HWND window : waiting) EnableWindow(window, FALSE);
  form.Show();
  MSG message{};
  while (form.IsLoaded() && form.Visible()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: the outer loop must see the quit too.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    Dispatch(message);
  }
  for (HWND window : waiting) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  if (active && IsWindow(active) && IsWindowVisible(active)) SetForegroundWindow(active);
}

void Win32Backend::DoEvents() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop that runs the program must still see it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
  }
}

void Win32Backend::Quit() { PostQuitMessage(0); }

ui::DpiScale Win32Backend::ScreenScale() { return toolkit_->ScreenScale(); }

ui::DpiScale Win32Backend::ScaleOf(const ui::Widget& widget) {
  const auto* form = dynamic_cast<const ui::Form*>(&widget);
  if (const auto* control = dynamic_cast<const ui::Control*>(&widget)) form = &control->OwnerForm();
  const HWND window = form ? WindowPeer::WindowOf(*form) : nullptr;
  return window ? toolkit_->WindowScale(window) : toolkit_->ScreenScale();
}

ui::DpiScale Win32Backend::TrayIconScale() { return toolkit_->TrayIconScale(); }
int Win32Backend::ScreenWidth() { return toolkit_->ScreenScale().Twips(GetSystemMetrics(SM_CXSCREEN)); }
int Win32Backend::ScreenHeight() { return toolkit_->ScreenScale().Twips(GetSystemMetrics(SM_CYSCREEN)); }
ui::TextRenderer& Win32Backend::Text() { return toolkit_->Text(); }
ui::Color Win32Backend::SystemColor(int index) { return static_cast<ui::Color>(GetSysColor(index)); }

void Win32Backend::SetFocus(ui::Control& control) {
  if (const HWND window = WindowPeer::WindowOf(control)) ::SetFocus(window);
}

void Win32Backend::ShowBusyCursor(bool busy) { toolkit_->ShowBusyCursor(busy); }

std::vector<ui::Monitor> Win32Backend::Monitors() {
  return ListMonitors(toolkit_->ScreenScale());
}

ui::Canvas Win32Backend::ProgramIcon(int pixels, ui::Color background) { return DrawProgramIcon(pixels, background); }

std::optional<ui::Canvas> Win32Backend::LoadPicture(const std::string& path, int maxPixels) {
  return DecodePicture(path, maxPixels);
}

}  // namespace ui::win32
