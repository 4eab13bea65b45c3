#pragma once
// The peer of a form: a top-level window whose text is the form's caption,
// with the form's menu bar. Moves, window states, activation, the close box
// and the end of the Windows session go back to the form.
#include "ui/form.h"
#include "ui/win32/menu_commands.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class FormPeer final : public WindowPeer {
 public:
  FormPeer(Toolkit& toolkit, ui::Form& form);

  // The peer of a loaded form, or null.
  static FormPeer* Of(const ui::Form& form);

  void Sync(ui::Prop changed) override;
  // An entry of this form's menus changed.
  void MenuItemChanged(const ui::MenuItem& item, ui::Prop changed);

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  void RebuildMenu();
  void ApplyVisibility();
  void ApplyStyle();
  // The border, buttons, task-bar presence and moving of the window style.
  void ApplyFrame();
  void ApplyMoveable();
  void ReportPlacement();

  ui::Form& form_;
  MenuCommands commands_;
  // Off while the window is being made: the form already knows where it is.
  bool reporting_ = false;
  bool moveRemoved_ = false;  // Move is gone from the system menu
};

// Menu entries have no window of their own; their form's peer shows them.
class MenuPeer final : public ui::Peer {
 public:
  explicit MenuPeer(ui::MenuItem& item) : item_(item) {}
  void Sync(ui::Prop changed) override {
    if (FormPeer* form = FormPeer::Of(item_.OwnerForm())) form->MenuItemChanged(item_, changed);
  }

 private:
  ui::MenuItem& item_;
};

}  // namespace ui::win32
