#pragma once
// The peers of the standard controls, one per kind.
#include "ui/controls.h"
#include "ui/win32/control_peer.h"

namespace ui::win32 {

// A STATIC window: aligned text, an optional border, its own colours or none.
class LabelPeer final : public ControlPeer {
 public:
  LabelPeer(Toolkit& toolkit, ui::Label& label);
  void Sync(ui::Prop changed) override;

 private:
  LONG_PTR StyleBits() const;
  LRESULT PaintColors(HDC dc) override;
  // A transparent label leaves its old text behind unless what lies under
  // it is drawn again.
  void RedrawUnderneath();

  ui::Label& label_;
};

// A group box that holds its controls' windows; without a border it shows
// only its back colour.
class FramePeer final : public ControlPeer {
 public:
  FramePeer(Toolkit& toolkit, ui::Frame& frame);
  void Sync(ui::Prop changed) override;

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

  ui::Frame& frame_;
};

// A push button or a check box; a click reaches the control's RaiseClick.
class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(Toolkit& toolkit, ui::Control& control, DWORD buttonStyle);

 private:
  void OnCommand(WORD code) override;
};

// A push button; the form's default button has the heavy frame.
class CommandButtonPeer final : public ButtonPeer {
 public:
  CommandButtonPeer(Toolkit& toolkit, ui::CommandButton& button);
  void Sync(ui::Prop changed) override;

 private:
  ui::CommandButton& button_;
};

// The check mark is the control's value; the box does not toggle itself.
class CheckBoxPeer final : public ButtonPeer {
 public:
  CheckBoxPeer(Toolkit& toolkit, ui::CheckBox& checkBox);
  void Sync(ui::Prop changed) override;

 private:
  ui::CheckBox& checkBox_;
};

// A COMBOBOX in the control's style (fixed once its window is made); its
// entries and choice follow the control and the user's choice goes back.
class ComboBoxPeer final : public ControlPeer {
 public:
  ComboBoxPeer(Toolkit& toolkit, ui::ComboBox& combo);
  void Sync(ui::Prop changed) override;

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  void OnCommand(WORD code) override;
  int WindowHeight(ui::DpiScale scale) const override;
  void FillItems();
  void ShowChoice();

  ui::ComboBox& combo_;
  bool updating_ = false;
};

// An EDIT window: typed and pasted keys pass the key press event first,
// Enter included, and the text goes back to the control as it changes.
class TextBoxPeer final : public ControlPeer {
 public:
  TextBoxPeer(Toolkit& toolkit, ui::TextBox& box);
  void Sync(ui::Prop changed) override;

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  void OnCommand(WORD code) override;
  void ShowText();
  void ApplyStyle();
  // The dialog navigation asks whether the box wants this Enter key.
  static bool IsEnterKeyDown(LPARAM dialogCodeQuery);
  static bool IsKeyDown(LPARAM dialogCodeQuery, WPARAM key);
  // Lets the edit window type a key the handler passed (0: rejected).
  void Type(int key, LPARAM lparam);
  // Types the clipboard's text key by key through the key press handler.
  void Paste();
  bool HasSelection() const;

  ui::TextBox& box_;
  bool updating_ = false;
  bool selectOnRelease_ = false;
};

// A vertical SCROLLBAR. The control's range runs from the window's position
// 0 at the top (Min) to its last position at the bottom (Max); a range wider
// than the window's 32-bit positions is shown in coarser steps. The window
// only reports the user's actions, and the control decides where the thumb goes.
class ScrollBarPeer final : public ControlPeer {
 public:
  ScrollBarPeer(Toolkit& toolkit, ui::ScrollBar& bar);
  void Sync(ui::Prop changed) override;
  bool OnReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void OnScroll(WORD code);
  void ShowRange();
  void ShowValue();

  ui::ScrollBar& bar_;
};

// A window that shows a canvas control's image (picture boxes and custom
// controls) and reports the mouse over it, the mouse leaving it, and the keys
// and focus of a control that takes the focus. Its shape leaves out the
// pixels the control cuts; its text is the control's accessible text, which
// may change whenever the image does.
class CanvasPeer final : public ControlPeer {
 public:
  CanvasPeer(Toolkit& toolkit, ui::CanvasControl& control);
  void Sync(ui::Prop changed) override;

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  DWORD BorderStyle() const;
  void ShowImageNow();
  void Paint();
  // The image, and the back colour where it ends.
  void Draw(HDC dc);
  void ApplyShape();
  void ShowAccessibleText();

  ui::CanvasControl& canvas_;
  bool shaped_ = false;
  std::wstring shownText_;
};

}  // namespace ui::win32
