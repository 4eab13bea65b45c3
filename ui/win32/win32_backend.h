#pragma once
// The form kit on real Windows windows. Programs make one, make their forms,
// and run its message loop; it becomes the current backend for its lifetime
// and must outlive every form.
#include <memory>

#include "ui/app.h"

namespace ui::win32 {

class Toolkit;

class Win32Backend final : public ui::Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  // Runs the message loop until the program ends; answers the exit code.
  int Run();

  std::unique_ptr<ui::Peer> CreateFormPeer(ui::Form& form) override;
  std::unique_ptr<ui::Peer> CreateControlPeer(ui::Control& control) override;
  std::unique_ptr<ui::Peer> CreateTimerPeer(ui::Timer& timer) override;
  std::unique_ptr<ui::Peer> CreateMenuPeer(ui::MenuItem& item) override;
  std::unique_ptr<ui::TrayIconPeer> CreateTrayIconPeer(ui::TrayIcon& icon) override;

  ui::MsgBoxResult ShowMessageBox(std::string_view text, unsigned style, std::string_view title) override;
  void PopupMenu(ui::Form& owner, ui::MenuItem& menu, const ui::MenuItem* defaultItem) override;
  std::string ShowFileDialog(ui::Form& owner, const ui::FileDialogRequest& request) override;
  std::optional<ui::Color> ShowColorDialog(ui::Form& owner, ui::Color initial) override;
  void RunModal(ui::Form& form) override;
  void DoEvents() override;
  void Quit() override;
  void Post(std::function<void()> work) override;

  ui::DpiScale ScreenScale() override;
  ui::DpiScale ScaleOf(const ui::Widget& widget) override;
  ui::DpiScale TrayIconScale() override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  ui::TextRenderer& Text() override;
  ui::Color SystemColor(int index) override;
  void SetFocus(ui::Control& control) override;
  void ShowBusyCursor(bool busy) override;
  std::vector<ui::Monitor> Monitors() override;
  ui::Canvas ProgramIcon(int pixels, ui::Color background) override;
  std::optional<ui::Canvas> LoadPicture(const std::string& path, int maxPixels) override;

 private:
  std::unique_ptr<Toolkit> toolkit_;
};

}  // namespace ui::win32
