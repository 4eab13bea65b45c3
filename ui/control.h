#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/widget.h"

namespace ui {

class Control;
class Form;

// One pixel of a control's surface.
struct PixelPoint {
  int x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// What a backend builds for a control.
enum class ControlKind {
  Label, Frame, PictureBox, CheckBox, ComboBox, TextBox, CommandButton, ScrollBar, ListView, Custom
};

// Anything that holds controls: a form, a frame, a picture box.
class Container {
 public:
  virtual ~Container() = default;
  virtual Form& OwnerForm() = 0;
  const std::vector<Control*>& Children() const { return children_; }

 private:
  friend class Control;
  std::vector<Control*> children_;
};

class Control : public Widget {
 public:
  // Containers must be constructed before the controls they hold.
  Control(Container& parent, std::string name, int index = -1);
  ~Control() override;

  virtual ControlKind Kind() const = 0;
  Container& Parent() const { return parent_; }
  Form& OwnerForm() const { return parent_.OwnerForm(); }
  // Visible itself and inside visible containers up to a shown form.
  bool IsShowing() const;
  // Every container it lies in, up to the form, is visible.
  bool ContainersVisible() const;

  // How a control that reads its own input (a custom control) wants it.
  // It takes the focus, by Tab or by a click, and then the keys typed.
  virtual bool CanGetFocus() const { return false; }
  // It raises its click itself from the mouse events it gets.
  virtual bool RaisesOwnClicks() const { return false; }
  // Pixels of its rectangle that its window leaves out (cut corners); the
  // backend asks again after a resize and a style change.
  virtual std::vector<PixelPoint> CutPixels() const { return {}; }
  // The text its window carries, for screen readers and UI automation: what
  // the user reads on it. A control that paints a text other than its caption
  // answers that text, and shows it again (Refresh) when it changes.
  virtual std::string AccessibleText() const { return Caption(); }

  // Whether a click or Tab can give it the keyboard focus: text and combo
  // boxes, buttons, check boxes, scroll bars and custom controls that read
  // their own input.
  bool TakesFocus() const;
  // Moves the keyboard focus here: the control that had it loses it first.
  void SetFocus();

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  // Mouse coordinates are twips relative to the control.
  std::function<void(MouseButton, int shift, int x, int y)> OnMouseDown;
  std::function<void(MouseButton, int shift, int x, int y)> OnMouseMove;
  std::function<void(MouseButton, int shift, int x, int y)> OnMouseUp;
  // The mouse has left the control.
  std::function<void()> OnMouseLeave;
  // Virtual-key codes; shift as for the mouse (1 Shift, 2 Ctrl, 4 Alt).
  std::function<void(int keyCode, int shift)> OnKeyDown;
  std::function<void(int& keyAscii)> OnKeyPress;
  std::function<void(int keyCode, int shift)> OnKeyUp;
  // The keyboard focus came here, or went elsewhere (to another control, to
  // another window, or to another program).
  std::function<void()> OnGotFocus;
  std::function<void()> OnLostFocus;

  // Called by a backend (or a test) when the user acts. A control that
  // reacts to the input itself overrides these and raises the event.
  virtual void RaiseClick() { Raise(OnClick); }
  virtual void RaiseDblClick() { Raise(OnDblClick); }
  virtual void RaiseMouseDown(MouseButton b, int shift, int x, int y) { Raise(OnMouseDown, b, shift, x, y); }
  virtual void RaiseMouseMove(MouseButton b, int shift, int x, int y) { Raise(OnMouseMove, b, shift, x, y); }
  virtual void RaiseMouseUp(MouseButton b, int shift, int x, int y) { Raise(OnMouseUp, b, shift, x, y); }
  virtual void RaiseMouseLeave() { Raise(OnMouseLeave); }
  virtual void RaiseKeyDown(int keyCode, int shift) { Raise(OnKeyDown, keyCode, shift); }
  // Not virtual: a text box has its own, which also types the key.
  virtual void RaiseKeyPress(int keyAscii);
  virtual void RaiseKeyUp(int keyCode, int shift) { Raise(OnKeyUp, keyCode, shift); }
  virtual void RaiseGotFocus() { Raise(OnGotFocus); }
  virtual void RaiseLostFocus() { Raise(OnLostFocus); }

  // Its window moved to a screen of another DPI: the same twips, new pixels.
  void RescaleForDpi() {
    ScaleChanged();
    Changed(Prop::Scale);
  }

 protected:
  // A control that keeps pixels of its own makes them again here.
  virtual void ScaleChanged() {}
  void VisibleChanged() override;

 private:
  Container& parent_;
};

// Controls that share a name and are told apart by an index, such as
// Label21(7). Indexes need not be contiguous.
template <class T>
class ControlArray {
 public:
  template <class... Args>
  ControlArray(Container& parent, const std::string& name, std::initializer_list<int> indexes,
               Args&&... args) {
    for (int index : indexes) items_.emplace(index, std::make_unique<T>(parent, name, index, args...));
  }

  T& operator[](int index) { return *items_.at(index); }
  const T& operator[](int index) const { return *items_.at(index); }
  T* Find(int index) {
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second.get();
  }
  bool Contains(int index) const { return items_.count(index) != 0; }
  std::size_t Count() const { return items_.size(); }

  template <class F>
  void ForEach(F&& f) {
    for (auto& [index, item] : items_) f(*item);
  }

 private:
  std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace ui
