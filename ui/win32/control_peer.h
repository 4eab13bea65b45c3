#pragma once
// The peer of one control: a child window inside its container's window. It
// keeps the window's text, place, visibility, state, font, colours and
// tooltip in step with the control and turns mouse input into its events;
// each kind of control adds what is its own.
#include <string>

#include "ui/control.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

// The Shift, Ctrl and Alt keys held now, as the key events name them (1, 2, 4).
int KeyShift();

class ControlPeer : public WindowPeer {
 public:
  ~ControlPeer() override;

  void Sync(ui::Prop changed) override;
  bool OnReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 protected:
  // Labels and canvases have no click of their own: a left press and release
  // over them is one. Other kinds report clicks through notifications. A
  // custom control that raises its own clicks gets the mouse captured while
  // a button is down, so that the release reaches it wherever it happens.
  enum class Clicks { FromNotifications, FromMouse, ByControl };

  ControlPeer(Toolkit& toolkit, ui::Control& control, Clicks clicks)
      : WindowPeer(toolkit, control), control_(control), clicks_(clicks) {}

  // Makes the window of a system class (subclassed) or of our own class
  // inside the container's window, with the control's current state.
  enum class WindowClass { System, Own };
  void Create(WindowClass kind, const wchar_t* className, DWORD style, DWORD exStyle);

  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  void OnDestroyed() override;

  // A WM_COMMAND notification the window sent to its container.
  virtual void OnCommand(WORD) {}
  // The height of the window in pixels at `scale` (a combo box adds its list).
  virtual int WindowHeight(ui::DpiScale scale) const { return scale.Pixels(control_.Height()); }
  // Answers WM_CTLCOLOR*: the control's fore and back colour.
  virtual LRESULT PaintColors(HDC dc);
  std::wstring WindowText() const;
  // The control got or lost the keyboard focus.
  void ReportFocus(bool got);
  // Changes the bits of `mask` in the window style to `bits`, and redraws.
  void ChangeStyle(LONG_PTR mask, LONG_PTR bits, int index = GWL_STYLE);

  ui::Control& control_;

 private:
  void Place();
  void ApplyFont();
  void OnMouse(UINT message, WPARAM wparam, LPARAM lparam);

  Clicks clicks_;
  bool pressed_ = false;
};

}  // namespace ui::win32
